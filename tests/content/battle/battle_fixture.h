#pragma once
// The whole game scene with its battle set, on the fixed clock, for battle tests: a new
// game (no save) run to its first frames, with helpers to set a battle up and fight it.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_names.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"

namespace battle_test {

inline constexpr float kStep = 1.0f / 60.0f;

class BattleScene : public ::testing::Test {
 protected:
  BattleScene() {
    engine::Locale::SetCurrent(engine::Locale::EnUs());
    world.log().SetEcho(false);
    world.random().Seed(1);
    content::RegisterScenes(world);
    world.scenes().LoadScene(content::kPlaygroundScene);
    Frames(4);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  GameValues& values() { return *GameValues::values; }
  MonsterCollections& catalogue() { return *MonsterCollections::instance; }
  BattleField& field() { return *BattleField::instance; }

  // Player level and strongest monster as a save would bring them.
  void Ready(int level, int monsterLevel, int battle = 1) {
    values().level = level;
    catalogue().RaiseHighestMonsterLevel(monsterLevel);
    values().currentBattle = battle;
    Frames(1);
  }

  bool Click(const std::string& name) {
    engine::GameObject* object = world.Find(name);
    if (!object) return false;
    const bool fired = world.Service<engine::InterfaceEvents>().Click(*object);
    Frames(1);
    return fired;
  }

  engine::Text& TextOf(const std::string& name) { return *world.Find(name)->GetComponent<engine::Text>(); }
  engine::Image& Gauge() { return *field().Power; }
  bool Shown(const std::string& name) { return world.Find(name) != nullptr; }

  // Opens the battle at the given level, presses attack and waits for "Fight!".
  void OpenAndAttack(int level = 3, int monsterLevel = 3, int battle = 1) {
    Ready(level, monsterLevel, battle);
    ASSERT_TRUE(Click(battle_names::kBattleButton));
    ASSERT_TRUE(Click(battle_names::kAttackButton));
    Seconds(3.9f);
  }

  // Runs until a result panel shows; false if none came within the limit.
  bool RunUntilPanel(float limitSeconds = 300) {
    const double until = world.clock().unscaledTime() + limitSeconds;
    while (world.clock().unscaledTime() < until) {
      if (Shown(battle_names::kWinPanel) || Shown(battle_names::kLosePanel)) return true;
      world.Step(kStep);
    }
    return false;
  }

  engine::World world;
};

}  // namespace battle_test
