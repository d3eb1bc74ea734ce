// The front end through the driver, as a player's taps drive it: the title screen into
// the playground, the hub and back, home and back, the reveal of the first merge and
// the sound setting across a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/ads_commands.h"
#include "app/driver/playground_commands.h"
#include "app/driver/scene_commands.h"
#include "app/driver_fixture.h"

namespace app {
namespace {

class FrontEndTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override {
    RegisterPlaygroundCommands(driver);
    RegisterAdsCommands(driver);
  }

  // The replies of the lines that answer with `key`, in order.
  static std::vector<Json> Replies(const std::vector<Json>& lines, const char* key) {
    std::vector<Json> found;
    for (const Json& line : lines) {
      EXPECT_FALSE(line.contains("error")) << line;
      if (line.contains(key)) found.push_back(line[key]);
    }
    return found;
  }

  // What a save keeps of a game: a round trip must bring every one of these back.
  static void ExpectSameGame(const Json& before, const Json& after) {
    for (const char* field :
         {"monstersOnField", "gold", "currentEXP", "level", "speedLevel", "monsterLevel", "incomeLevel",
          "highestMonsterLevel", "currentBattle", "mergeTimer", "speedTimer", "newReward"}) {
      EXPECT_EQ(before.at(field), after.at(field)) << field;
    }
    // The countdown goes on in the restoring frame itself.
    EXPECT_NEAR(before.at("timeToMiniGame").get<double>(), after.at("timeToMiniGame").get<double>(),
                Driver::kFixedStep * 1.01);
  }
};

// A game with a merge, some gold and a running clock, as the next save writes it.
constexpr const char* kPlayedGame =
    "await-scene Playground\n"
    "drag 4 7\n"
    "click NewMonsterClose\n"
    "advance 12\n";

TEST_F(FrontEndTest, TheTitleScreenHandsOverThroughTheLoadingScreen) {
  const auto lines = Run("frames 2\nscene\nadvance 1.5\nscene\nadvance 0.5\nscene\nawait-scene Playground\nstate\n");
  const auto scenes = Replies(lines, "scene");
  ASSERT_EQ(scenes.size(), 4u);
  EXPECT_EQ(scenes[0]["name"], "Start");
  EXPECT_EQ(scenes[0]["loading"]["scene"], 1);
  EXPECT_EQ(scenes[0]["loading"]["text"], "0%");
  // Half-way through the warm-up (a first second, then steps of 4 % every 0.1 s), before the real load.
  const int warmUp = std::stoi(scenes[1]["loading"]["text"].get<std::string>());
  EXPECT_GT(warmUp, 0);
  EXPECT_LE(warmUp, 36);
  EXPECT_EQ(warmUp % 4, 0);
  EXPECT_FALSE(scenes[1]["loading"].contains("progress"));
  // The real load, just after the warm-up: the bar follows the engine's progress, from 40 % on.
  ASSERT_TRUE(scenes[2]["loading"].contains("progress"));
  EXPECT_GE(scenes[2]["loading"]["bar"].get<double>(), 0.4);
  EXPECT_EQ(scenes[3]["name"], "Playground");
  const auto states = Replies(lines, "state");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["scene"]["index"], 1);
  EXPECT_EQ(states[0]["monstersOnField"], Json::parse("[0,0,0,0,1,0,0,1,0,1,0,0,0,0,0,0]"));
}

TEST_F(FrontEndTest, PlaygroundToTheHubAndBackKeepsTheGame) {
  // The mini-game button saves before it leaves; here the focus loss saves.
  const auto lines = Run(std::string(kPlayedGame) +
                         "focus false\nstate\nload-scene 2\nawait-scene Hub\nstate\n"
                         "dump MergeLevel\ndump MergeSecond\nclick BackToMergeButton\n"
                         "await-scene Start\nawait-scene Playground\nstate\n");
  const auto states = Replies(lines, "state");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[1]["scene"]["name"], "Hub");
  EXPECT_FALSE(states[1].contains("gold"));
  ExpectSameGame(states[0], states[2]);
  const auto dumps = Replies(lines, "dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["text"], "Level: 1");
  EXPECT_EQ(dumps[1]["text"], "Monster: 2");
}

TEST_F(FrontEndTest, HomeToTheStartSceneAndBackKeepsTheGame) {
  const auto lines = Run(std::string(kPlayedGame) +
                         "state\nclick HomeButton\nawait-scene Start\nscene\nawait-scene Playground\nstate\n"
                         "frames 1\nfind ZQAdBridge\nfind API_Manager\n");
  const auto states = Replies(lines, "state");
  ASSERT_EQ(states.size(), 2u);
  ExpectSameGame(states[0], states[1]);
  const auto fired = Replies(lines, "fired");
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[1], true);
  const auto scenes = Replies(lines, "scene");
  EXPECT_EQ(scenes.at(1)["name"], "Start");
  // The start scene's services live on: the first of each is kept, the new copy is gone.
  for (const Json& found : Replies(lines, "found")) EXPECT_EQ(found["objects"].size(), 1u) << found;
}

TEST_F(FrontEndTest, TheFirstMergeOpensTheRevealAndHidesTheGuide) {
  const auto lines =
      Run("await-scene Playground\ndump FirstMergeGuideMessage\nfind FirstMergeHand\ndrag 4 7\n"
          "dump NewMonsterPanel\ndump FirstMergeGuideMessage\nfind FirstMergeHand\nsettings\n"
          "click NewMonsterClose\nadvance 1\nads log\nstate\n");
  const auto dumps = Replies(lines, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["activeSelf"], true);
  EXPECT_EQ(dumps[1]["activeSelf"], true);
  EXPECT_EQ(dumps[2]["activeSelf"], false);
  // The guide's hand shows the first drag, and goes with the guide.
  const auto hands = Replies(lines, "found");
  ASSERT_EQ(hands.size(), 2u);
  ASSERT_EQ(hands[0]["objects"].size(), 1u);
  EXPECT_EQ(hands[0]["objects"][0]["activeInHierarchy"], true);
  EXPECT_EQ(hands[1]["objects"][0]["activeInHierarchy"], false);
  const auto settings = Replies(lines, "settings");
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_EQ(settings[0]["firstmergecomplete"], 1);
  // No interstitial was asked for, and the field can be dragged again.
  const std::string log = Replies(lines, "requests").at(0).dump();
  EXPECT_EQ(log.find("\"show\""), std::string::npos) << log;
}

// The reveal takes 0.8 s to go after its close; the controls under it answer at once.
TEST_F(FrontEndTest, ControlsAnswerAtOnceAfterTheRevealCloses) {
  const auto lines =
      Run("await-scene Playground\nadvance 3\ndrag 4 7\nclick NewMonsterClose\nclick SpeedUpgrade\n"
          "drag 9 4\ndump NewMonsterPanel\n");
  const auto clicks = Replies(lines, "fired");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], true) << "the close";
  EXPECT_EQ(clicks[1], true) << "the upgrade right after it";
  const auto fields = Replies(lines, "field");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1]["levels"], Json::parse("[0,0,0,0,1,0,0,2,0,0,0,0,0,0,0,0]")) << "the drag right after it";
  EXPECT_EQ(Replies(lines, "dump").at(0)["activeSelf"], true) << "the reveal still plays its closing look";
}

TEST_F(FrontEndTest, SettingsReopenedRightAfterTheirCloseStayOpen) {
  const auto lines =
      Run("await-scene Playground\nclick SettingsButton\nframes 30\nclick SettingsClose\nclick SettingsButton\n"
          "advance 1\ndump SettingsPanel\n");
  const auto clicks = Replies(lines, "fired");
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[2], true) << "the settings button answered at once";
  EXPECT_EQ(Replies(lines, "dump").at(0)["activeSelf"], true) << "the earlier close was dropped";
}

TEST_F(FrontEndTest, TheSoundToggleOffIsStoredAndSurvivesARestart) {
  const auto lines =
      Run("await-scene Playground\nclick SettingsButton\nclick SoundToggle\nsettings\nstate\n"
          "restart\nawait-scene Playground\nsettings\nstate\n");
  const auto settings = Replies(lines, "settings");
  ASSERT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings[0]["sound_volume"], 0);
  EXPECT_EQ(settings[1]["sound_volume"], 0);
  EXPECT_EQ(settings[1]["music_volume"], 1);
  const auto states = Replies(lines, "state");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["soundOn"], false);
  EXPECT_EQ(states[1]["soundOn"], false);
}

// Every control of the front end's screens answers a click.
TEST_F(FrontEndTest, EveryControlIsReachedByClick) {
  const auto lines =
      Run("await-scene Playground\nclick SettingsButton\nclick MusicToggle\nclick MusicToggle\nclick SoundToggle\n"
          "click SoundToggle\nclick SettingsClose\nadvance 1\ndrag 4 7\nclick NewMonsterClose\nadvance 1\n"
          "focus false\nload-scene Hub\nawait-scene Hub\nclick ShadowTagUnlock\nadvance 0.5\nclick AdErrorClose\n"
          "click MarbleDashUnlock\nclick AdErrorClose\nclick InkPathUnlock\nclick AdErrorClose\nclick MergePlay\n"
          "await-scene Playground\nclick HomeButton\nawait-scene Playground\nfocus false\nload-scene Hub\n"
          "await-scene Hub\nclick QuitButton\nadvance 1\n");
  for (const Json& reply : Replies(lines, "fired")) EXPECT_EQ(reply, true);
  EXPECT_EQ(Replies(lines, "fired").size(), 16u);
  EXPECT_TRUE(Replies(lines, "quit").empty());  // the quit came from the hub's button
}

struct BadSceneCommand {
  const char* line;
  const char* error;
};

class SceneCommandErrors : public DriverTest, public ::testing::WithParamInterface<BadSceneCommand> {};

TEST_P(SceneCommandErrors, SayWhatIsWrongAndTheRunGoesOn) {
  const auto lines = Run(std::string(GetParam().line) + "\nscene\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].value("error", ""), GetParam().error) << lines[0];
  EXPECT_TRUE(lines[1].contains("scene"));
}

INSTANTIATE_TEST_SUITE_P(Lines, SceneCommandErrors,
                         ::testing::Values(BadSceneCommand{"await-scene Nowhere", "no scene 'Nowhere'"},
                                           BadSceneCommand{"await-scene 7", "no scene '7'"},
                                           BadSceneCommand{"await-scene 1x", "no scene '1x'"},
                                           BadSceneCommand{"await-scene Hub -1", "seconds must not be negative"},
                                           BadSceneCommand{"await-scene Hub 0.5", "scene 2 did not open within 0.5 s"},
                                           BadSceneCommand{"load-scene 9", "no scene '9'"},
                                           BadSceneCommand{"await-scene", "takes 1 argument, got 0"}));

}  // namespace
}  // namespace app
