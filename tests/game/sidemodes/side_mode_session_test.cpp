/*
 * Drives the session around a side mode through its phases, with a game whose levels end on
 * command. The session opens on a start panel, runs or stops the game as its buttons would,
 * notices a finished level on the following world step, records it and shows the matching panel.
 * Its level comes from the stored number of completed levels, held within the game's own level
 * count. The remaining tests cover which next buttons are usable and where leaving the mode leads.
 */
#include "game/sidemodes/side_mode_session.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/world.h"

namespace {

constexpr float kStep = 1.0f / 60;

// A game of `levels` levels that ends when the test says so.
class ScriptedGame : public SideModeGame {
 public:
  // Three levels are enough to have a first, a middle and a last one.
  int levels = 3;
  int begun = 0;
  void BeginLevel(int level) override {
    StartLevel(level);
    ++begun;
  }
  int levelCount() const override { return levels; }
  std::string StatusText() const override { return "status"; }
  // Gives the tests a public way to end the level. The session is not told directly; it finds the
  // outcome when the world steps.
  void Finish(bool won) { End(won, won ? "won" : "lost"); }
};

class SideModeSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.log().SetEcho(false);
    engine::GameObject& holder = world.CreateObject("SideMode");
    game = &holder.AddComponent<ScriptedGame>();
    nextButton = &world.CreateObject("WinNext").AddComponent<engine::Button>();
    loseNextButton = &world.CreateObject("LoseNext").AddComponent<engine::Button>();
    // Looping over the addresses lets each pointer member receive its own object. All four objects
    // share one name, so tests tell them apart by pointer.
    for (auto* panel : {&start, &pause, &win, &lose}) *panel = &world.CreateObject("Panel");
    session = &holder.AddComponent<SideModeSession>();
    // The keys, game, panels and buttons are all filled in before the first step below, since the
    // session reads its stored level and sets up its panels when it starts.
    session->keys = kShadowTagKeys;
    session->game = game;
    session->startPanel = start;
    session->pausePanel = pause;
    session->winPanel = win;
    session->losePanel = lose;
    session->winNextButton = nextButton;
    session->loseNextButton = loseNextButton;
    world.Step(kStep);
  }

  void EndLevel(bool won) {
    game->Finish(won);
    // Without this step the session would not yet have seen the outcome, and the phase, panels and
    // counters would be unchanged.
    world.Step(kStep);
  }

  engine::World world;
  ScriptedGame* game = nullptr;
  SideModeSession* session = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* loseNextButton = nullptr;
  engine::GameObject *start = nullptr, *pause = nullptr, *win = nullptr, *lose = nullptr;
};

TEST_F(SideModeSessionTest, OpensOnTheStartPanelAtTheLevelAfterTheLastCompleted) {
  EXPECT_EQ(session->phase(), SideModeSession::Phase::Ready);
  EXPECT_TRUE(start->activeSelf());
  EXPECT_FALSE(win->activeSelf() || lose->activeSelf() || pause->activeSelf());
  EXPECT_EQ(session->level(), 1);
  EXPECT_FALSE(game->running()) << "nothing moves before Play";
  session->Play();
  EXPECT_TRUE(game->running());
  EXPECT_FALSE(start->activeSelf());
}

TEST_F(SideModeSessionTest, PauseStopsTheGameAndResumeGoesOn) {
  session->Play();
  session->Pause();
  EXPECT_EQ(session->phase(), SideModeSession::Phase::Paused);
  EXPECT_FALSE(game->running());
  EXPECT_TRUE(pause->activeSelf());
  session->Resume();
  EXPECT_TRUE(game->running());
  EXPECT_FALSE(pause->activeSelf());
}

TEST_F(SideModeSessionTest, AnEndedLevelIsCountedOnceAndShowsItsPanel) {
  session->Play();
  EndLevel(true);
  // The outcome is still there on these extra steps, so a session that recorded it whenever it saw
  // one would store 3 wins instead of 1.
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_EQ(session->phase(), SideModeSession::Phase::Won);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_EQ(world.settings().GetInt("sdt_win"), 1);
  EXPECT_TRUE(nextButton->interactable);
}

TEST_F(SideModeSessionTest, NextLevelIsOnlyOfferedWhereThereIsOneAndAfterALossOnlyForAWonLevel) {
  session->Play();
  EndLevel(false);
  // Losing level 1 offers no way on, because level 2 opens only once level 1 has been won.
  EXPECT_FALSE(loseNextButton->interactable) << "level 1 was never won";
  session->Retry();
  EndLevel(true);
  session->NextLevel();
  EXPECT_EQ(session->level(), 2);
  EndLevel(true);
  session->NextLevel();
  EndLevel(true);
  EXPECT_EQ(session->level(), 3);
  EXPECT_FALSE(nextButton->interactable) << "the last level";
  // Calling it on the last level must change nothing, even though the button is already disabled.
  session->NextLevel();
  EXPECT_EQ(session->level(), 3);
  session->Retry();
  EndLevel(false);
  EXPECT_FALSE(loseNextButton->interactable) << "no level after the last";
  EXPECT_EQ(world.settings().GetInt("sdt_level_number"), 3);
  // The two losses are the first try at level 1 and the replay of level 3. That second loss leaves
  // the completed count at 3.
  EXPECT_EQ(world.settings().GetInt("sdt_lose"), 2);
}

TEST_F(SideModeSessionTest, BackToTheHubLoadsSceneTwoOrThePlaygroundWithoutIt) {
  int built = -1;
  // Only scene 1 is registered, which forces the fallback. The value -1 means that no scene has
  // been built.
  world.scenes().RegisterScene(1, "Playground", [&built](engine::World&) { built = 1; });
  session->BackToHub();
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_EQ(built, 1);
  bool logged = false;
  for (const std::string& line : world.log().Lines()) {
    // The whole line is compared, so a change to the wording of the log message has to be made
    // here too.
    logged = logged || line == "Shadow Tag: the hub (scene 2) is not registered; going to the playground (scene 1)";
  }
  EXPECT_TRUE(logged);
}

TEST(SideModeSessionHub, IsSceneTwoWhenRegistered) {
  engine::World world;
  world.log().SetEcho(false);
  int built = -1;
  world.scenes().RegisterScene(1, "Playground", [&built](engine::World&) { built = 1; });
  world.scenes().RegisterScene(2, "Hub", [&built](engine::World&) { built = 2; });
  // This session has no game, keys or panels and has not been stepped, so going back to the hub
  // must not depend on them.
  auto& session = world.CreateObject("SideMode").AddComponent<SideModeSession>();
  session.BackToHub();
  world.Step(kStep);
  world.Step(kStep);
  EXPECT_EQ(built, 2);
}

// Levels completed past the mode's ladder (a save from a longer one, or an edited
// file) start the last level, not one past the end of int.
TEST(SideModeSessionLadder, StoredLevelsPastTheLadderAreHeldToItWithALogLine) {
  // Adding one to INT_MAX would overflow, 7 is simply beyond the three levels, and INT_MIN tries
  // the negative side.
  for (const int stored : {INT_MAX, 7, INT_MIN}) {
    engine::World world;
    world.log().SetEcho(false);
    world.settings().SetInt(kShadowTagKeys.levelNumber, stored);
    engine::GameObject& holder = world.CreateObject("SideMode");
    ScriptedGame* game = &holder.AddComponent<ScriptedGame>();
    SideModeSession& session = holder.AddComponent<SideModeSession>();
    session.keys = kShadowTagKeys;
    session.game = game;
    world.Step(kStep);

    // Too many completed levels give level 3 and are stored back as 3. A negative number counts as
    // none completed, so it gives level 1 and is stored as 0.
    const int expected = stored > 0 ? 3 : 1;
    EXPECT_EQ(session.level(), expected) << stored;
    EXPECT_EQ(world.settings().GetInt(kShadowTagKeys.levelNumber), stored > 0 ? 3 : 0) << stored;
    ASSERT_FALSE(world.log().Lines().empty()) << stored;
    // The correction has to be the first line logged and has to quote the bad value as it was
    // stored.
    EXPECT_NE(world.log().Lines().front().find("Setting sdt_level_number = " + std::to_string(stored)),
              std::string::npos)
        << world.log().Lines().front();
  }
}

}  // namespace
