/*
 * Runs the hub scene frame by frame and checks what UiManagerMain makes of the saved settings and
 * of the player's choices. Statistics, the gameData save and the unlock keys go in through the
 * settings and come out as label texts and active button children after a step. Unlocking by
 * video, choosing a mode, going back and quitting are called directly, then given time to pass the
 * tap delay. HubWorld registers the scenes before loading the hub, and its Build fills the
 * pointers the tests use.
 */
#include "game/frontend/ui_manager_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "engine/ui/text.h"
#include "game/core/game_data.h"
#include "game/core/recording_rewarded_videos.h"
#include "game/frontend/loading_screen.h"
#include "game/frontend/side_modes.h"

namespace {

constexpr float kStep = 1.0f / 60;

// The hub's scene: its labels, the three play buttons (child 0 play, child 1 locked),
// the error container, a loading screen, and an ad bridge whose videos the test settles.
// Scenes 0, 3, 4 and 5 exist so that loads can be seen.
struct HubWorld {
  // The scene builder captures this, so a HubWorld must stay where it was constructed. The
  // pointers hub and videos are null until scene 2 has been built.
  HubWorld() {
    world.log().SetEcho(false);
    world.scenes().RegisterScene(2, "Hub", [this](engine::World& w) { Build(w); });
    // LoadingScreen logs a scene that is not registered and loads nothing, so these must exist,
    // though they can be empty.
    for (int scene : {0, 3, 4, 5})
      world.scenes().RegisterScene(scene, "Scene " + std::to_string(scene), [](engine::World&) {});
    world.scenes().LoadScene(2);
    world.Step(kStep);
    world.Step(kStep);
  }

  void Build(engine::World& w) {
    engine::GameObject& canvas = w.CreateObject("Hub");
    hub = &canvas.AddComponent<UiManagerMain>();
    auto label = [&](const char* name) -> engine::Text* {
      return &w.CreateObject(name, &canvas).AddComponent<engine::Text>();
    };
    hub->merg_level = label("merg_level");
    hub->merg_monster = label("merg_monster");
    hub->merg_battle = label("merg_battle");
    hub->sdt_level = label("sdt_level");
    hub->sdt_win = label("sdt_win");
    hub->sdt_lose = label("sdt_lose");
    hub->mbd_level = label("mbd_level");
    hub->mbd_win = label("mbd_win");
    hub->mbd_lose = label("mbd_lose");
    hub->kx_level = label("kx_level");
    hub->kx_win = label("kx_win");
    hub->kx_lose = label("kx_lose");
    // Pointers to the hub's own fields let the loop assign them. Play is created before Locked so
    // that it becomes child 0.
    engine::Ref<engine::GameObject>* buttons[] = {&hub->button1, &hub->button2, &hub->button3};
    for (int k = 0; k < 3; ++k) {
      engine::GameObject& button = w.CreateObject("button" + std::to_string(k + 1), &canvas);
      w.CreateObject("Play", &button);
      w.CreateObject("Locked", &button);
      *buttons[k] = &button;
    }
    hub->errorConatainer = &w.CreateObject("ErrorContainer", &canvas);
    // The notice is made without a parent here, yet the failed-video test counts it as a child of
    // errorConatainer, so the hub has to attach it.
    hub->errorAdsEff = {[](engine::World& ww) -> engine::GameObject& { return ww.CreateObject("AdError"); }};
    engine::GameObject& loading = w.CreateObject("LoadingScreen");
    w.CreateObject("LoadingPanel", &loading).SetActive(false);
    loading.AddComponent<LoadingScreen>();
    videos = &w.CreateObject("AdBridge").AddComponent<core_test::RecordingRewardedVideos>();
  }

  std::string Label(const engine::Ref<engine::Text>& label) { return label->text; }
  bool PlayShown(int k) { return world.Find("button" + std::to_string(k)) && Child(k, 0).activeSelf(); }
  bool LockedShown(int k) { return Child(k, 1).activeSelf(); }
  // k runs from 1 to 3, as in the button names, and is turned into a 0-based index here.
  engine::GameObject& Child(int k, int index) {
    const engine::Ref<engine::GameObject>* buttons[] = {&hub->button1, &hub->button2, &hub->button3};
    return *(*buttons[k - 1])->GetChild(index);
  }
  // -2 means that no loading screen exists; the tests expect -1 from one that has no load under
  // way.
  int LoadingScene() { return LoadingScreen::instance ? LoadingScreen::instance->loadingScene() : -2; }

  // Rounds to whole frames, so that float error cannot drop one: 0.25 s is 15 frames and 0.1 s is
  // 6. The tap delay tests therefore look after 15 frames and again after 21.
  void Run(float seconds) {
    for (int i = static_cast<int>(std::lround(seconds / kStep)); i > 0; --i) world.Step(kStep);
  }

  engine::World world;
  // Both point to components of scene 2, so they must not be used once another scene has replaced
  // it.
  UiManagerMain* hub = nullptr;
  core_test::RecordingRewardedVideos* videos = nullptr;
};

// Side mode levels show the stored number plus one, so a missing key reads "Level: 1", while wins
// and losses show the plain count and start at 0.
TEST(UiManagerMain, AFreshInstallShowsEverySideModeLockedAtLevelOneWithNoGamesPlayed) {
  HubWorld scene;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(scene.PlayShown(k)) << k;
    EXPECT_TRUE(scene.LockedShown(k)) << k;
  }
  UiManagerMain& hub = *scene.hub;
  for (const auto* labels : {&hub.sdt_level, &hub.mbd_level, &hub.kx_level})
    EXPECT_EQ(scene.Label(*labels), "Level: 1");
  for (const auto* labels : {&hub.sdt_lose, &hub.mbd_lose, &hub.kx_lose}) EXPECT_EQ(scene.Label(*labels), "Lose: 0");
  for (const auto* labels : {&hub.sdt_win, &hub.mbd_win, &hub.kx_win}) EXPECT_EQ(scene.Label(*labels), "Win: 0");
  // No save: the merge card shows 1 for each of its three labels.
  EXPECT_EQ(scene.Label(hub.merg_level), "Level: 1");
  EXPECT_EQ(scene.Label(hub.merg_monster), "Monster: 1");
  EXPECT_EQ(scene.Label(hub.merg_battle), "Battle: 1");
}

// The keys change while the hub is already running, so a single step must refresh the labels. A
// pointer to member ties each key to its label. Stored side mode levels 4, 0 and 11 show as 5, 1
// and 12, but the merge card adds nothing: saved level 6 shows as 6.
TEST(UiManagerMain, ReadsEveryStatisticFromStorageEachFrame) {
  HubWorld scene;
  engine::Settings& settings = scene.world.settings();
  const struct {
    std::string_view key;
    int value;
    engine::Ref<engine::Text> UiManagerMain::*label;
    std::string shown;
  } cases[] = {
      {"sdt_level_number", 4, &UiManagerMain::sdt_level, "Level: 5"},
      {"sdt_win", 3, &UiManagerMain::sdt_win, "Win: 3"},
      {"sdt_lose", 2, &UiManagerMain::sdt_lose, "Lose: 2"},
      {"mbd_level_number", 0, &UiManagerMain::mbd_level, "Level: 1"},
      {"mbd_win", 7, &UiManagerMain::mbd_win, "Win: 7"},
      {"mbd_lose", 9, &UiManagerMain::mbd_lose, "Lose: 9"},
      {"KXLevel", 11, &UiManagerMain::kx_level, "Level: 12"},
      {"kx_win", 1, &UiManagerMain::kx_win, "Win: 1"},
      {"kx_lose", 5, &UiManagerMain::kx_lose, "Lose: 5"},
  };
  for (const auto& c : cases) settings.SetInt(c.key, c.value);
  settings.SetInt("unlock3", 1);
  GameData saved;
  saved.level = 6;
  saved.highestMonsterLevel = 9;
  saved.currentBattle = 4;
  saved.monstersOnField = std::vector<int>(16, 0);
  settings.SetString("gameData", engine::ToJson(saved));
  scene.world.Step(kStep);
  for (const auto& c : cases) EXPECT_EQ(scene.Label(scene.hub->*c.label), c.shown) << c.key;
  EXPECT_EQ(scene.Label(scene.hub->merg_level), "Level: 6");
  EXPECT_EQ(scene.Label(scene.hub->merg_monster), "Monster: 9");
  EXPECT_EQ(scene.Label(scene.hub->merg_battle), "Battle: 4");
  EXPECT_TRUE(scene.PlayShown(3));
  EXPECT_FALSE(scene.LockedShown(3));
  EXPECT_TRUE(scene.LockedShown(1));
}

TEST(UiManagerMain, ForcesTheClockBackToNormalSpeed) {
  HubWorld scene;
  scene.world.clock().SetTimeScale(0.2f);
  scene.world.Step(kStep);
  EXPECT_EQ(scene.world.clock().timeScale(), 1);
}

// UnlockGame takes a mode number counted from 1, so mode 2 is kSideModes[1]. The key must be
// written as soon as the video completes, before any step, while the load has to wait more than 15
// frames and start within 21.
TEST(UiManagerMain, AWatchedVideoUnlocksTheModeAndLoadsItsSceneAfterTheTapDelay) {
  HubWorld scene;
  scene.hub->UnlockGame(2);
  ASSERT_EQ(scene.videos->open.size(), 1u);
  scene.videos->Complete();
  EXPECT_EQ(scene.world.settings().GetInt("unlock2"), 1);
  scene.Run(0.25f);
  EXPECT_EQ(scene.LoadingScene(), -1);  // not yet
  scene.Run(0.1f);
  EXPECT_EQ(scene.LoadingScene(), kSideModes[1].scene);
  EXPECT_EQ(kSideModes[1].label, "Marble Dash");
  // The hub shows the play state from the next frame on.
  EXPECT_TRUE(scene.PlayShown(2));
  EXPECT_FALSE(scene.LockedShown(2));
}

TEST(UiManagerMain, AFailedVideoKeepsTheModeLockedAndShowsTheNotice) {
  HubWorld scene;
  scene.hub->UnlockGame(1);
  scene.videos->Fail();
  scene.Run(1);
  // The fallback -1 tells a missing key from a stored 0: here 0 must be stored, whereas a video
  // closed early leaves no key at all.
  EXPECT_EQ(scene.world.settings().GetInt("unlock1", -1), 0);
  EXPECT_TRUE(scene.LockedShown(1));
  EXPECT_EQ(scene.hub->errorConatainer->childCount(), 1);
  EXPECT_EQ(scene.LoadingScene(), -1);
}

TEST(UiManagerMain, AVideoClosedEarlyChangesNothing) {
  HubWorld scene;
  scene.hub->UnlockGame(3);
  scene.videos->CloseEarly();
  scene.Run(1);
  EXPECT_FALSE(scene.world.settings().HasKey("unlock3"));
  EXPECT_EQ(scene.hub->errorConatainer->childCount(), 0);
  EXPECT_EQ(scene.LoadingScene(), -1);
}

// ChooseGame takes a scene number, not the mode number that UnlockGame takes.
TEST(UiManagerMain, ChooseGameLoadsTheSceneAfterTheTapDelay) {
  HubWorld scene;
  scene.hub->ChooseGame(5);
  scene.Run(0.25f);
  EXPECT_EQ(scene.LoadingScene(), -1);
  scene.Run(0.1f);
  EXPECT_EQ(scene.LoadingScene(), 5);
}

struct SceneLabel {
  int scene;
  const char* label;
};
class GameplayLabel : public ::testing::TestWithParam<SceneLabel> {};
TEST_P(GameplayLabel, NamesTheModeAScenePlays) {
  EXPECT_EQ(UiManagerMain::LabelOfScene(GetParam().scene), GetParam().label);
}
// Scenes 6 and 0 show that numbers without a label of their own get the same one as scene 5.
INSTANTIATE_TEST_SUITE_P(Scenes, GameplayLabel,
                         ::testing::Values(SceneLabel{3, "Shadow Tag"}, SceneLabel{4, "Marble Dash"},
                                           SceneLabel{5, "Ink Path"}, SceneLabel{6, "Ink Path"},
                                           SceneLabel{0, "Ink Path"}));

// The active scene is still 2 after 15 frames and is 0 after 21. Scene 0 is registered empty, so
// once the hub's loading screen has gone with its scene, LoadingScene gives -2.
TEST(UiManagerMain, BackToMergeLoadsTheStartSceneAtOnceAfterTheTapDelay) {
  HubWorld scene;
  scene.hub->BackToMerge();
  scene.Run(0.25f);
  EXPECT_EQ(scene.world.scenes().activeSceneIndex(), 2);
  scene.Run(0.1f);
  EXPECT_EQ(scene.world.scenes().activeSceneIndex(), 0);
  EXPECT_EQ(scene.LoadingScene(), -2);  // no loading screen took part
}

TEST(QuitGame, QuitsAfterTheTapDelay) {
  HubWorld scene;
  auto& quit = scene.world.CreateObject("Quit").AddComponent<QuitGame>();
  quit.OnClick();
  scene.Run(0.25f);
  EXPECT_FALSE(scene.world.quitDelivered());
  scene.Run(0.1f);
  EXPECT_TRUE(scene.world.quitDelivered());
}

// Statistics at the ends of int, or below 0: the cards show what play could leave, and
// a bad count is logged once, not every frame.
TEST(UiManagerMain, StatisticsAtTheEndsOfIntShowWithoutOverflowAndBadOnesAreHeld) {
  HubWorld scene;
  engine::Settings& settings = scene.world.settings();
  // One more than this does not fit a 32-bit int, so the level has to be computed in a wider type
  // to show 2147483648. The win count gets no offset and shows the stored number.
  settings.SetInt("sdt_level_number", 2147483647);
  settings.SetInt("sdt_win", 2147483647);
  settings.SetInt("mbd_lose", -5);
  settings.SetFloat("kx_win", 3.5f);
  scene.world.log().Clear();
  scene.Run(0.1f);

  EXPECT_EQ(scene.Label(scene.hub->sdt_level), "Level: 2147483648");
  EXPECT_EQ(scene.Label(scene.hub->sdt_win), "Win: 2147483647");
  EXPECT_EQ(scene.Label(scene.hub->mbd_lose), "Lose: 0");
  EXPECT_EQ(scene.Label(scene.hub->kx_win), "Win: 0");
  EXPECT_EQ(settings.GetInt("mbd_lose", -1), 0) << "stored as held";
  const auto& lines = scene.world.log().Lines();
  // Six frames ran after the log was cleared, so two lines mean one for each bad key. ASSERT ends
  // the test before a shorter list could be indexed out of range.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Setting mbd_lose = -5"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Setting kx_win is stored as another type; kept it as kx_win.unreadable-"), std::string::npos)
      << lines[1];
}

std::vector<std::string> LogLines(engine::World& world) {
  const auto& lines = world.log().Lines();
  return {lines.begin(), lines.end()};
}

// Unlike a negative statistic, a bad unlock value is not replaced in the settings. The stored type
// counts too: the float 1 leaves mode 2 locked, and the int 1 set later opens it. Thirty frames
// must give one line for each bad key, in mode order.
TEST(UiManagerMain, AnUnlockKeyHoldingAnythingButZeroOrOneReadsLockedIsKeptAndIsLoggedOnce) {
  HubWorld scene;
  engine::Settings& settings = scene.world.settings();
  settings.SetInt("unlock1", 5);
  settings.SetFloat("unlock2", 1);
  settings.SetInt("unlock3", 1);
  scene.world.log().Clear();
  scene.Run(0.5f);

  EXPECT_TRUE(scene.LockedShown(1));
  EXPECT_FALSE(scene.PlayShown(1));
  EXPECT_TRUE(scene.LockedShown(2));
  EXPECT_TRUE(scene.PlayShown(3));
  EXPECT_EQ(settings.GetInt("unlock1", -1), 5) << "kept as stored";
  EXPECT_EQ(settings.GetFloat("unlock2", -1), 1) << "kept as stored";
  const std::vector<std::string> expected{
      "Setting unlock1 = 5 is neither 0 nor 1; side mode 1 stays locked and the stored value is kept",
      "Setting unlock2 = 1 as a float is neither 0 nor 1; side mode 2 stays locked and the stored value is kept"};
  EXPECT_EQ(LogLines(scene.world), expected) << "once, not every frame";

  // Another odd value is logged again; a good one reads as it says.
  settings.SetInt("unlock1", -1);
  // Storing an int replaces the earlier float under this key, so mode 2 opens and adds no line;
  // unlock1 is reported anew because -1 differs from the 5 already logged.
  settings.SetInt("unlock2", 1);
  scene.world.log().Clear();
  scene.Run(0.1f);
  EXPECT_EQ(LogLines(scene.world),
            std::vector<std::string>{
                "Setting unlock1 = -1 is neither 0 nor 1; side mode 1 stays locked and the stored value is kept"});
  EXPECT_TRUE(scene.PlayShown(2));
}

}  // namespace
