// The arena as the player sees it: both fighters whole on screen at every rung, the
// number of every blow over the fighter that took it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/enemy_ladder.h"

namespace battle_test {
namespace {

struct ScreenBox {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

// The screen rectangle every shown figure of a fighter's model covers, from the corners
// of each figure's box (a sphere's box holds the sphere).
ScreenBox BoxOnScreen(const engine::Camera& camera, engine::GameObject& model) {
  ScreenBox box;
  for (const engine::Figure* figure : model.GetComponentsInChildren<engine::Figure>()) {
    if (!figure->gameObject().activeInHierarchy()) continue;
    const engine::Transform& t = figure->transform();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 h = figure->size * 0.5f;
      const engine::Vector3 local =
          figure->offset + engine::Vector3{corner & 4 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 1 ? h.z : -h.z};
      const engine::Vector3 at = camera.WorldToScreenPoint(t.TransformPoint(local));
      box.left = std::min(box.left, at.x);
      box.right = std::max(box.right, at.x);
      box.bottom = std::min(box.bottom, at.y);
      box.top = std::max(box.top, at.y);
    }
  }
  return box;
}

struct Size {
  int width;
  int height;
};

class FightersOnScreen : public BattleScene, public ::testing::WithParamInterface<Size> {};

// Every rung's opponent against the weakest and the strongest ally, at rest on its
// mark: inside the screen, and below the stat panel that covers the top of it.
TEST_P(FightersOnScreen, EveryRungShowsBothFightersWhole) {
  world.screen().width = GetParam().width;
  world.screen().height = GetParam().height;
  Frames(1);
  const int rungs = static_cast<int>(catalogue().enemies.size());
  ASSERT_GE(rungs, 30);
  const int allies = static_cast<int>(catalogue().allies.size());
  Ready(3, allies);
  ASSERT_TRUE(Click(battle_names::kBattleButton));
  const engine::Rect panel = world.Find("StatPanel")->GetComponent<engine::RectTransform>()->screenRect();
  for (int rung = 1; rung <= rungs; ++rung) {
    for (int level : {1, allies}) {
      values().currentBattle = rung;
      catalogue().strongestMonster = &catalogue().allies[static_cast<std::size_t>(level - 1)];
      field().OnNotify(GameAction::Battle);
      Frames(2);
      const engine::Camera& camera = *engine::Camera::Main(world);
      for (int side : {battle_names::kAllySide, battle_names::kEnemySide}) {
        engine::GameObject* model = field().gameObject().GetChild(side)->GetChild(1);
        ASSERT_NE(model, nullptr);
        const ScreenBox box = BoxOnScreen(camera, *model);
        SCOPED_TRACE("battle " + std::to_string(rung) + ", ally level " + std::to_string(level) + ", side " +
                     std::to_string(side));
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, static_cast<float>(GetParam().width));
        EXPECT_GE(box.bottom, 0);
        EXPECT_LE(box.top, panel.y) << "under the stat panel";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FightersOnScreen, ::testing::Values(Size{540, 960}, Size{360, 640}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

std::vector<std::string> DamageTexts(engine::World& world) {
  std::vector<std::string> texts;
  engine::GameObject* holder = world.Find("DamageNumbers");
  if (!holder) return texts;
  for (engine::GameObject* child : holder->children()) {
    if (!child->isDestroyed()) texts.push_back(child->GetComponent<engine::Text>()->text);
  }
  return texts;
}

// No fight runs in these: the blows they deal are the only ones.
TEST_F(BattleScene, EveryBlowShowsItsAmountOverTheFighterThatTookIt) {
  Ready(3, 3);
  ASSERT_TRUE(Click(battle_names::kBattleButton));
  ASSERT_TRUE(DamageTexts(world).empty());
  field().ally.atk = 400;  // a kick deals a quarter
  field().AllyKick();
  Frames(1);
  EXPECT_EQ(DamageTexts(world), std::vector<std::string>{"-100"});
  const float enemyX = world.Find("DamageNumber")->GetComponent<engine::RectTransform>()->screenRect().center().x;
  EXPECT_GT(enemyX, world.screen().width * 0.5f) << "over the opponent, on the right";

  Seconds(1);
  EXPECT_TRUE(DamageTexts(world).empty()) << "gone after its time";
  field().allyHp -= 37;
  Frames(1);
  EXPECT_EQ(DamageTexts(world), std::vector<std::string>{"-37"});
  const float allyX = world.Find("DamageNumber")->GetComponent<engine::RectTransform>()->screenRect().center().x;
  EXPECT_LT(allyX, world.screen().width * 0.5f) << "over the player's monster, on the left";
}

TEST_F(BattleScene, ANewOpponentShowsNoNumber) {
  Ready(3, 3);
  ASSERT_TRUE(Click(battle_names::kBattleButton));
  field().enemyHp = 1;
  Frames(1);
  ASSERT_EQ(DamageTexts(world).size(), 1u);
  Seconds(1);
  field().OnNotify(GameAction::Battle);  // hit points back up
  Frames(1);
  EXPECT_TRUE(DamageTexts(world).empty());
}

// Each time the battle opens, the arena fades in; the fade never holds the fight up.
TEST_F(BattleScene, TheArenaFadesInEachTimeTheBattleOpens) {
  Ready(3, 3);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(Click(battle_names::kBattleButton));
    const engine::Image& cover = *world.Find("BattleFade")->GetComponent<engine::Image>();
    EXPECT_GT(cover.color.a, 0.8f);
    if (opening == 1) {
      ASSERT_TRUE(Click(battle_names::kAttackButton)) << "the attack answers under the fade";
    }
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(cover.color.a, 0);
    if (opening == 0) {
      ASSERT_TRUE(Click("CancelButton"));
    }
  }
}

}  // namespace
}  // namespace battle_test
