/*
 * Runs the playground scene offline and presses retry, which must save the game, load the scene
 * again and bring the offline panel back.
 */
#include "content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/remote/no_internet.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The panel is the gate's first child. Null when the scene holds no gate.
engine::GameObject* OfflinePanel(engine::World& world) {
  engine::GameObject* gate = world.Find("NoInternet");
  return gate ? gate->GetChild(0) : nullptr;
}

TEST(ConnectivityGateTest, RetryWhileOfflineSavesReloadsAndShowsThePanelAgain) {
  engine::World world;
  world.log().SetEcho(false);
  content::RegisterScenes(world);
  world.scenes().LoadScene(content::kPlaygroundScene);
  for (int frame = 0; frame < 10; ++frame) world.Step(kStep);
  engine::GameObject* panel = OfflinePanel(world);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeSelf()) << "no probe address: the first probe fails";
  // Nothing is saved before the retry, so the key found afterwards was written by it.
  EXPECT_FALSE(world.settings().HasKey("gameData"));

  // The reference turns false once its object is destroyed; a plain pointer could not show that
  // the old gate is gone.
  const engine::Ref<engine::GameObject> oldGate(world.Find("NoInternet"));
  world.Find("NoInternet")->GetComponent<NoInternet>()->Retry();
  EXPECT_TRUE(world.settings().HasKey("gameData"));
  EXPECT_TRUE(world.settings().HasKey("PlayTime"));

  world.Step(kStep);
  world.Step(kStep);
  EXPECT_FALSE(oldGate) << "the scene was loaded again";
  // Looked up again because the old panel belonged to the scene that was replaced.
  engine::GameObject* newPanel = OfflinePanel(world);
  ASSERT_NE(newPanel, nullptr);
  for (int frame = 0; frame < 5; ++frame) world.Step(kStep);
  EXPECT_TRUE(newPanel->activeSelf());
}

}  // namespace
