/*
 * Follows a merge to a new highest level through to its effects: the reveal panel opens with a
 * dancing model, the field stops being draggable, and closing the panel may ask for an
 * interstitial. RevealScene extends the field scene with these parts, and the tests then show and
 * hide panels directly. The shared state is in the game values: blockers set draggable, which
 * drags obey, and interDelay decides with the highest level whether an ad is due. Hiding a panel
 * takes effect at once, while a panel that merely lets the pointer through is noticed after a
 * frame. The home button's test ends the path by saving the field and leaving for scene 0.
 */
#include "game/playground/new_monster_reveal.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/layers.h"
#include "engine/ui/pointer_pass_through.h"
#include "game/core/playground_fixture.h"
#include "game/core/save_system.h"
#include "game/playground/field_scene.h"

namespace {

using playground_test::FieldScene;

// The field with the reveal panel as the game builds it: the model view, the text that
// asks for the interstitial and the drag blocker; the guide message; an ad bridge that
// records interstitials; scene 0 to go home to.
struct RevealScene : FieldScene {
  // The layer and the first-merge setting are in place before the components that look them up.
  // With firstMergeDone the scene behaves like that of a returning player.
  explicit RevealScene(bool firstMergeDone = false) {
    engine::Layers::Declare(11, playground_names::kCanvasCamLayer);
    if (firstMergeDone) world.settings().SetInt("firstmergecomplete", 1);
    world.scenes().RegisterScene(0, "Start", [](engine::World& w) { w.CreateObject("Title"); });
    Build();
    controller = std::make_shared<engine::AnimatorController>();
    // The model's animator receives this controller, so the parameter must be declared here for
    // "Dance" to be set and read back.
    controller->parameters.push_back({"Dance", engine::ParameterType::Int, 0});
    container = &world.CreateObject("ModelView", revealPanel).AddComponent<NewMonsterUIModelContainer>();
    container->controller = controller;
    revealPanel->AddComponent<NewMonsterInfor>();
    revealPanel->AddComponent<BlockDragging>();
    guideMessage->AddComponent<FirstMergeGuideMessage>();
    interstitials = &world.CreateObject("AdBridge").AddComponent<core_test::RecordingInterstitials>();
    // These frames let the added components start; the guide message hides itself there when the
    // first merge is already recorded.
    world.Step(playground_test::kStep);
    world.Step(playground_test::kStep);
  }

  // Valid as the model only because the container holds no other child.
  engine::GameObject* Model() { return container->gameObject().GetChild(0); }

  // Merges the two level-1 monsters of a new game by hand.
  void FirstMerge() { Drag(4, 7); }

  std::shared_ptr<engine::AnimatorController> controller;
  // The world owns both components; these are plain pointers that must not be used once their
  // objects are gone.
  NewMonsterUIModelContainer* container = nullptr;
  core_test::RecordingInterstitials* interstitials = nullptr;
};

TEST(NewMonsterReveal, TheFirstHandMergeShowsTheLevelTwoModelDancing) {
  RevealScene scene;
  ASSERT_FALSE(scene.revealPanel->activeSelf());
  scene.FirstMerge();
  ASSERT_TRUE(scene.revealPanel->activeSelf());
  engine::GameObject* model = scene.Model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->name(), "Model 2");
  EXPECT_EQ(model->layer(), engine::Layers::NameToLayer(playground_names::kCanvasCamLayer));
  EXPECT_NEAR(model->transform().eulerAngles().y, 180, 0.01f);
  const auto* animator = model->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->controller, scene.controller);
  // Which dance is picked is left open, so only the range is checked: 0 up to, but not including,
  // kDances.
  EXPECT_GE(animator->GetInteger("Dance"), 0);
  EXPECT_LT(animator->GetInteger("Dance"), NewMonsterUIModelContainer::kDances);
  // The first merge is recorded and the guide hides.
  EXPECT_EQ(scene.world.settings().GetInt("firstmergecomplete"), 1);
  EXPECT_FALSE(scene.guideMessage->activeSelf());
  // While the panel shows, the field cannot be dragged.
  EXPECT_FALSE(scene.values->draggable);

  // Closing it: no interstitial after the first two reveals, however long since the last.
  scene.values->interDelay = 100;
  scene.revealPanel->SetActive(false);
  EXPECT_TRUE(scene.interstitials->requests.empty());
  EXPECT_TRUE(scene.values->draggable);
}

TEST(NewMonsterReveal, EveryShowingReplacesTheModel) {
  RevealScene scene;
  scene.FirstMerge();
  // Kept only to compare addresses; the object may be gone after the panel is shown again, so it
  // must not be dereferenced.
  engine::GameObject* first = scene.Model();
  scene.revealPanel->SetActive(false);
  scene.revealPanel->SetActive(true);
  // A frame passes before the children are counted, which leaves the old model time to be removed.
  scene.world.Step(playground_test::kStep);
  ASSERT_NE(scene.Model(), nullptr);
  EXPECT_NE(scene.Model(), first);
  EXPECT_EQ(scene.container->gameObject().childCount(), 1);
}

struct Closing {
  int highestLevel;
  float interDelay;
  bool interstitial;
};

class RevealClosed : public ::testing::TestWithParam<Closing> {};

TEST_P(RevealClosed, AsksForAnInterstitialFromTheThirdLevelAtLeastThirtySecondsApart) {
  RevealScene scene;
  scene.collections->highestMonsterLevel = GetParam().highestLevel;
  // Called after the level changes, so that the catalogue's strongest monster agrees with it
  // before the panel shows.
  scene.collections->SetStrongestMonster();
  scene.revealPanel->SetActive(true);
  // Set after the panel opens and directly before it closes. No frame runs in between, so the
  // limit is tested with exactly this value.
  scene.values->interDelay = GetParam().interDelay;
  scene.revealPanel->SetActive(false);
  EXPECT_EQ(scene.interstitials->requests.size(), GetParam().interstitial ? 1u : 0u);
  // A request sets the delay back to 0, which starts the next wait; a refused one leaves it as it
  // was, so the waiting time is not lost.
  EXPECT_EQ(scene.values->interDelay, GetParam().interstitial ? 0 : GetParam().interDelay);
  if (GetParam().interstitial) {
    EXPECT_EQ(scene.interstitials->requests.front(), 0);
  }
}

// Both conditions must hold. Level 3 with exactly 30 passes, level 2 fails even with 40, and level
// 4 fails with 29.9.
INSTANTIATE_TEST_SUITE_P(Reveals, RevealClosed,
                         ::testing::Values(Closing{3, 40, true}, Closing{3, 10, false}, Closing{3, 30, true},
                                           Closing{2, 40, false}, Closing{4, 29.9f, false}));

// Mended: a blocker that hides gives dragging back only when no other blocker shows.
TEST(BlockDragging, TwoPanelsOpenAndOneClosedStillBlock) {
  RevealScene scene;
  engine::GameObject& first = scene.world.CreateObject("FirstPanel");
  first.AddComponent<BlockDragging>();
  engine::GameObject& second = scene.world.CreateObject("SecondPanel");
  second.AddComponent<BlockDragging>();
  EXPECT_FALSE(scene.values->draggable);
  first.SetActive(false);
  EXPECT_FALSE(scene.values->draggable);
  // The drag is refused too: the monster stays where it is.
  scene.Drag(4, 7);
  // Platforms 4 and 7 both hold level 1, so an accepted drag would have merged them and left
  // platform 4 empty.
  EXPECT_NE(scene.MonsterOn(4), nullptr);
  second.SetActive(false);
  EXPECT_TRUE(scene.values->draggable);
}

TEST(BlockDragging, AHiddenParentReleasesItsBlockersTogether) {
  RevealScene scene;
  engine::GameObject& popup = scene.world.CreateObject("Popup");
  // Parent and child each carry a blocker, and one SetActive call hides both. Whichever hides
  // first, dragging must be back once the call returns.
  scene.world.CreateObject("Inner", &popup).AddComponent<BlockDragging>();
  popup.AddComponent<BlockDragging>();
  EXPECT_FALSE(scene.values->draggable);
  popup.SetActive(false);
  EXPECT_TRUE(scene.values->draggable);
}

TEST(BlockDragging, APanelDismissedButStillClosingLetsTheFieldBeDraggedAtOnce) {
  RevealScene scene;
  scene.FirstMerge();
  ASSERT_FALSE(scene.values->draggable);
  engine::SetPointerPassThrough(*scene.revealPanel, true);  // as its close control does
  scene.world.Step(playground_test::kStep);
  EXPECT_TRUE(scene.values->draggable);
  // The first merge went from 4 to 7, so platform 4 is free and this drag is a plain move.
  scene.Drag(9, 4);
  EXPECT_NE(scene.MonsterOn(4), nullptr) << "the drag right after the close moved the monster";
  EXPECT_TRUE(scene.revealPanel->activeSelf()) << "the panel still plays its closing look";

  // Shown again, it blocks again; a second panel still shown keeps the field blocked.
  scene.revealPanel->SetActive(false);
  // Cleared while the panel is hidden; with the mark left on, the next showing would not block.
  engine::SetPointerPassThrough(*scene.revealPanel, false);
  scene.revealPanel->SetActive(true);
  engine::GameObject& other = scene.world.CreateObject("OtherPanel");
  other.AddComponent<BlockDragging>();
  engine::SetPointerPassThrough(*scene.revealPanel, true);
  scene.world.Step(playground_test::kStep);
  EXPECT_FALSE(scene.values->draggable);
}

TEST(FirstMergeGuideMessage, StaysShownForANewPlayer) {
  RevealScene scene;
  EXPECT_TRUE(scene.guideMessage->activeSelf());
}

TEST(FirstMergeGuideMessage, HidesItselfAtStartOnceTheFirstMergeIsRecorded) {
  RevealScene scene(true);
  EXPECT_FALSE(scene.guideMessage->activeSelf());
}

TEST(HomeButton, StoresThePlayTimeSavesAndGoesToTheStartScene) {
  RevealScene scene;
  scene.FirstMerge();
  scene.Run(30);
  scene.values->gold = 1234;
  auto& home = scene.world.CreateObject("Home").AddComponent<HomeButton>();
  // The saved field is checked against this spawner, so it must be set before the click.
  home.spawner = scene.spawner;
  home.OnClick();
  EXPECT_EQ(scene.world.settings().GetFloat("PlayTime"), scene.values->playTime);
  const auto saved = SaveSystem::LoadGame(scene.world);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->gold, 1234);
  EXPECT_EQ(saved->highestMonsterLevel, 2);
  ASSERT_TRUE(saved->monstersOnField.has_value());
  // The save uses the same numbers as GetMonsterLevel: after the merge 2 for platform 7, 1 for
  // platform 9 and 0 for an empty one.
  for (int platform = 0; platform < MonsterSpawner::kPlatformCount; ++platform) {
    EXPECT_EQ((*saved->monstersOnField)[static_cast<size_t>(platform)], scene.spawner->GetMonsterLevel(platform));
  }
  // The scene changes only with this step, so everything that reads the old field's objects has to
  // come before it.
  scene.world.Step(playground_test::kStep);
  EXPECT_EQ(scene.world.scenes().activeSceneIndex(), 0);
}

}  // namespace
