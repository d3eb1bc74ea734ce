/*
 * Runs the battle by pressing its real buttons and stepping frames, then reports the fight as
 * JSON. Each subcommand is an action wrapped by one helper, which strips the subcommand's word,
 * runs the action and then reads the state, so all of them answer in the same shape. The answer
 * needs both the game values and the battle field, so even a plain state request fails when the
 * field is not there. The ready subcommand is the exception to pressing buttons: it writes levels
 * and the battle number directly.
 */
#include "app/driver/battle_commands.h"

#include <functional>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/subcommands.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_events.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_names.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"

namespace app {

namespace {

constexpr float kDefaultRunLimit = 300;  // game seconds

// Looks the field up through its static instance on each call, so no command holds on to a field
// from an earlier one.
BattleField& RequireField() {
  BattleField* field = BattleField::instance.get();
  if (!field) throw CommandError("the battle set is not running");
  return *field;
}

bool Shown(engine::World& world, const char* name) { return world.Find(name) != nullptr; }

// The switch has no default, which lets a compiler warn when an outcome is added without a name
// here. Undecided leaves the switch and shares the final return.
const char* OutcomeName(BattleField::Outcome outcome) {
  switch (outcome) {
    case BattleField::Outcome::Won:
      return "won";
    case BattleField::Outcome::Lost:
      return "lost";
    case BattleField::Outcome::Undecided:
      break;
  }
  return "undecided";
}

Json BattleJson(engine::World& world) {
  const GameValues& values = RequireValues();
  const BattleField& field = RequireField();
  // Open needs both a canvas and that canvas being active in the scene; an unset canvas reads as
  // closed. The gauge and field of view likewise fall back to 0 when their objects are unset.
  const bool open = field.canvas && field.canvas->activeInHierarchy();
  return {{"open", open},
          {"battle", values.currentBattle},
          {"opponent", field.enemy.name},
          {"fighter", field.ally.name},
          {"allyHp", field.allyHp},
          {"maxAlly", field.maxAlly},
          {"enemyHp", field.enemyHp},
          {"maxEnemy", field.maxEnemy},
          {"gauge", field.Power ? field.Power->fillAmount() : 0.0f},
          {"outcome", OutcomeName(field.outcome())},
          {"winStreak", field.winStreak},
          {"adsPressed", field.adsPressed},
          {"winPanel", Shown(world, battle_names::kWinPanel)},
          {"losePanel", Shown(world, battle_names::kLosePanel)},
          {"newReward", values.newReward},
          {"timeScale", world.clock().timeScale()},
          {"fieldOfView", field.battleCam ? field.battleCam->fieldOfView : 0.0f}};
}

// Fails loudly in both cases, an object that is not found and a click that is not taken, so a
// script does not carry on as if the press had worked. The frame is stepped only after a taken
// click, before the state is read.
void ClickOrFail(Driver& driver, const char* name) {
  engine::GameObject* object = driver.world().Find(name);
  if (!object) throw CommandError(std::string("no shown object named '") + name + "'");
  if (!driver.world().Service<engine::InterfaceEvents>().Click(*object)) {
    throw CommandError(std::string(name) + " did not take the click");
  }
  driver.StepFrames(1);
}

}  // namespace

void RegisterBattleCommands(Driver& driver) {
  static constexpr const char* kUsage =
      "battle state | ready PLAYER-LEVEL MONSTER-LEVEL [BATTLE] | open | attack | tap [COUNT] | run [MAX-SECONDS]";
  // Every battle command answers with the battle's state once it has acted.
  using Action = std::function<void(const Driver::Arguments& rest)>;
  // Drops the subcommand's word, so the actions index their own parameters from 0: "ready 3 5 2"
  // arrives as 3, 5, 2. If the action throws, no state is built.
  auto answering = [&driver](Action act) {
    // The action is moved into the returned handler because the handler is kept after this
    // function has returned. The driver is held by reference and must outlive the handler.
    return [&driver, act = std::move(act)](const Driver::Arguments& args) {
      act(Driver::Arguments(args.begin() + 1, args.end()));
      return Json{{"battle", BattleJson(driver.world())}};
    };
  };
  driver.AddCommand(
      "battle", kUsage,
      Subcommands{"battle",
                  {{"state", answering([](const Driver::Arguments& rest) { ExpectArgumentCount(rest, 0); })},
                   {"ready", answering([&driver](const Driver::Arguments& rest) {
                      if (rest.size() < 2 || rest.size() > 3) throw CommandError("ready takes 2 or 3 arguments");
                      GameValues& values = RequireValues();
                      MonsterCollections* catalogue = MonsterCollections::instance.get();
                      if (!catalogue) throw CommandError("the playground has no catalogue");
                      const int level = IntArgument(rest, 0, "player level");
                      const int monsterLevel = IntArgument(rest, 1, "monster level");
                      // Both levels are checked before either is applied, so an unknown level
                      // leaves the game as it was. Player levels start at 1, and the catalogue
                      // decides which monster levels exist.
                      if (level < 1 || !catalogue->HasLevel(monsterLevel)) throw CommandError("no such level");
                      values.level = level;
                      values.SetExpAndReward();
                      catalogue->RaiseHighestMonsterLevel(monsterLevel);
                      // Without a third argument the current battle number is left alone.
                      if (rest.size() == 3) {
                        const int battle = IntArgument(rest, 2, "battle");
                        if (battle < 1) throw CommandError("battles are numbered from 1");
                        values.currentBattle = battle;
                      }
                      // Gives the game one frame with the new values before the answer is read.
                      driver.StepFrames(1);
                    })},
                   {"open", answering([&driver](const Driver::Arguments& rest) {
                      ExpectArgumentCount(rest, 0);
                      ClickOrFail(driver, battle_names::kBattleButton);
                    })},
                   {"attack", answering([&driver](const Driver::Arguments& rest) {
                      ExpectArgumentCount(rest, 0);
                      ClickOrFail(driver, battle_names::kAttackButton);
                    })},
                   {"tap", answering([&driver](const Driver::Arguments& rest) {
                      const int count = rest.empty() ? 1 : IntArgument(rest, 0, "count");
                      // Each tap gets a frame of its own from ClickOrFail, so "tap 5" is five
                      // clicks over five frames. A tap that fails ends the loop, and the taps
                      // before it stand. A count of 0 presses nothing and just reports the state.
                      for (int i = 0; i < count; ++i) ClickOrFail(driver, battle_names::kTapButton);
                    })},
                   {"run", answering([&driver](const Driver::Arguments& rest) {
                      const float limit = rest.empty() ? kDefaultRunLimit : FloatArgument(rest, 0, "seconds");
                      // Called only for its check: without a field the command fails at once
                      // instead of stepping frames up to the limit.
                      RequireField();
                      engine::World& world = driver.world();
                      // Measured on unscaled time, so a slowed or stopped time scale cannot keep
                      // the loop from reaching its limit.
                      const double until = world.clock().unscaledTime() + limit;
                      // Waits for a panel rather than for the outcome, so the command ends with
                      // the result on screen. If a panel is already up, no frame is stepped.
                      // Running out of time is not an error; the answer then has winPanel and
                      // losePanel both false.
                      while (!Shown(world, battle_names::kWinPanel) && !Shown(world, battle_names::kLosePanel) &&
                             world.clock().unscaledTime() < until) {
                        driver.StepFrames(1);
                      }
                    })}}});
}

}  // namespace app
