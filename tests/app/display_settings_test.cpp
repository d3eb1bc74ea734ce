// The display settings through the whole game: stored as keys of their own, read at
// start, applied at once, and the defaults the game as it always was.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "app/driver/playground_commands.h"
#include "app/game_session.h"
#include "driver_fixture.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/bonus/bonus_names.h"
#include "game/core/game_values.h"
#include "game/frontend/display_settings.h"

namespace app {
namespace {

// One frame at 60 frames a second, in seconds.
constexpr float kStep = 1.0f / 60;

// Replaces settings.json in the folder with the given entries, which must be JSON members without
// the outer braces. It has to run before a session starts, since the settings are read then. The
// stream is a temporary, so the file is closed by the time this returns.
void WriteSettings(const std::filesystem::path& folder, const std::string& entries) {
  std::ofstream(folder / "settings.json") << "{\n" << entries << "\n}\n";
}

// Runs the whole game on a data folder that lasts for the test, while the session can be dropped
// and started again. A second Start therefore sees what the first session stored, as a restarted
// game would.
class DisplaySettings : public ::testing::Test {
 protected:
  // The notation is process-wide: leave it as the next test expects it.
  void TearDown() override {
    // The session goes first, so no game is left running when the notation changes under it.
    session_.reset();
    SetCurrentNotation(Notation::Letters);
  }

  // Starts a game on the data folder as it stands, steps it to the playground and then runs 0.2 s
  // more, which is 12 frames. Settings a test wants read at start must be written before this
  // call.
  void Start() {
    AppOptions options;
    options.dataDir = dataFolder_.path();
    options.quietLog = true;
    session_ = std::make_unique<GameSession>(options);
    ASSERT_TRUE(session_->RunUntilPlayground(kStep));
    Run(0.2f);
  }
  engine::World& world() { return session_->world(); }
  void Run(float seconds) {
    // Rounded rather than cut off, because a quotient such as 0.2 / (1/60) may come out just under
    // 12 in floating point and would lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world().Step(kStep);
  }
  // The text shown by the named object, or by its child at the given index when that is not
  // negative. A missing object or text component gives "(no label)", so a comparison fails with a
  // readable value instead of a null dereference.
  std::string Label(std::string_view object, int child = -1) {
    engine::GameObject* found = world().Find(object);
    if (found && child >= 0) found = found->GetChild(child);
    const auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no label)";
  }
  // Matches the part anywhere in a line, so whatever else the line holds does not matter.
  bool Logged(const std::string& part) {
    for (const std::string& line : world().log().Lines()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Declared before the session so that it is destroyed after it: the folder outlives the game
  // that uses it.
  TempFolder dataFolder_;
  std::unique_ptr<GameSession> session_;
};

TEST_F(DisplaySettings, TheDefaultsAreTheGameAsItWasAndStoreNothing) {
  Start();
  EXPECT_EQ(CurrentNotation(), Notation::Letters);
  EXPECT_EQ(CurrentTextSize(world()), TextSize::Normal);
  EXPECT_EQ(world().Service<engine::TextScale>().factor, 1);
  EXPECT_FALSE(ReducedMotion(world()));
  EXPECT_EQ(Label("SpeedUpgrade", 0), "30.0K");
  session_->Quit();
  // Looked up after Quit, so a default written while the game closes would be caught as well.
  for (const char* key : {kNotationKey, kTextSizeKey, kReducedMotionKey}) {
    EXPECT_FALSE(world().settings().HasKey(key)) << key;
  }
}

TEST_F(DisplaySettings, ANotationShowsAtOnceIsStoredAndIsReadAtTheNextStart) {
  Start();
  // 12345 tells the notations apart and shows the rounding: 12.345 thousand becomes "12.3K" and
  // 1.2345 times ten to the fourth becomes "1.23e4". The label is read after a step, which lets it
  // take up the new amount.
  GameValues::values->gold = 12345;
  Run(kStep);
  ASSERT_EQ(Label("GoldLabel"), "12.3K");

  ChooseNotation(world(), Notation::Scientific);
  Run(kStep);
  EXPECT_EQ(Label("GoldLabel"), "1.23e4");
  EXPECT_EQ(Label("SpeedUpgrade", 0), "3.00e4");
  EXPECT_EQ(GameValues::values->gold, 12345) << "the amount itself stays as it was";
  EXPECT_EQ(world().settings().GetString(kNotationKey), "Scientific");

  session_->Quit();
  session_.reset();
  // The notation would otherwise survive in the process, and the check after the restart would
  // pass even if nothing had been read from the stored settings.
  SetCurrentNotation(Notation::Letters);  // as a new process would start
  Start();
  EXPECT_EQ(CurrentNotation(), Notation::Scientific);
  EXPECT_EQ(Label("SpeedUpgrade", 0), "3.00e4");

  ChooseNotation(world(), Notation::Letters);
  Run(kStep);
  EXPECT_EQ(Label("SpeedUpgrade", 0), "30.0K");
}

// The wheel's gold prizes are shares of the dearest next upgrade (55,000 in a new game).
TEST_F(DisplaySettings, TheWheelsPrizesFollowTheNotation) {
  Start();
  // Chosen before the wheel opens, so this checks a wheel opened under the notation, not a switch
  // while it is showing.
  ChooseNotation(world(), Notation::Engineering);
  engine::GameObject* wheelButton = world().Find(bonus_names::kWheelHudButton);
  ASSERT_TRUE(wheelButton && world().Service<engine::InterfaceEvents>().Click(*wheelButton));
  Run(3 * kStep);
  // Worked from 55,000: half is 27,500, five times is 275,000, three times is 165,000 and a fifth
  // is 11,000. Engineering notation keeps the exponent a multiple of three, so 275,000 reads
  // "275E3" and not "2.75E5".
  EXPECT_EQ(Label(bonus_names::kHalfPrizeLabel), "+27.5E3");
  EXPECT_EQ(Label(bonus_names::kFivePrizeLabel), "+275E3");
  EXPECT_EQ(Label(bonus_names::kThreePrizeLabel), "+165E3");
  EXPECT_EQ(Label(bonus_names::kFifthPrizeLabel), "+11.0E3");
}

TEST_F(DisplaySettings, TextSizeAndReducedMotionAreStoredAndReadAtTheNextStart) {
  Start();
  ChooseTextSize(world(), TextSize::Larger);
  ChooseReducedMotion(world(), true);
  EXPECT_EQ(world().Service<engine::TextScale>().factor, 1.5f);
  EXPECT_TRUE(world().Service<engine::MotionPreference>().reduced);
  session_->Quit();
  session_.reset();
  // The second session has a new world with services of its own, so the values checked below must
  // have come from the stored settings.
  Start();
  EXPECT_EQ(CurrentTextSize(world()), TextSize::Larger);
  EXPECT_EQ(world().Service<engine::TextScale>().factor, 1.5f);
  EXPECT_TRUE(ReducedMotion(world()));
  // The text size is stored as its label and reduced motion as the number 1.
  EXPECT_EQ(world().settings().GetString(kTextSizeKey), "Larger");
  EXPECT_EQ(world().settings().GetInt(kReducedMotionKey), 1);
}

// Each entry has the right type but a value outside the known ones. Each falls back on its own
// default, and the log names the key, the value found and what is used instead.
TEST_F(DisplaySettings, ValuesTheGameDoesNotKnowAreLoggedAndTheDefaultsUsed) {
  WriteSettings(dataFolder_.path(),
                "  \"notation\": {\"type\": \"string\", \"value\": \"Roman\"},\n"
                "  \"reducedMotion\": {\"type\": \"int\", \"value\": 7},\n"
                "  \"textSize\": {\"type\": \"string\", \"value\": \"Huge\"}");
  Start();
  EXPECT_EQ(CurrentNotation(), Notation::Letters);
  EXPECT_EQ(CurrentTextSize(world()), TextSize::Normal);
  EXPECT_FALSE(ReducedMotion(world()));
  EXPECT_TRUE(Logged("Setting notation = \"Roman\" is not one of Letters, Scientific, Engineering; using Letters"));
  EXPECT_TRUE(Logged("Setting textSize = \"Huge\" is not one of Normal, Large, Larger; using Normal"));
  EXPECT_TRUE(Logged("Setting reducedMotion = 7 is neither 0 nor 1; motion stays full"));
}

// Order and spelling both matter. The labels are also the stored strings, and a stored string that
// matches none is replaced by the default, so renaming a label would drop the choice of a player
// who had stored it.
TEST(DisplayChoices, ListTheDefaultFirstWithTheLabelsStored) {
  ASSERT_EQ(NotationChoices().size(), 3u);
  EXPECT_STREQ(NotationChoices()[0].label, "Letters");
  EXPECT_EQ(NotationChoices()[0].value, Notation::Letters);
  EXPECT_STREQ(NotationChoices()[1].label, "Scientific");
  EXPECT_STREQ(NotationChoices()[2].label, "Engineering");
  ASSERT_EQ(TextSizeChoices().size(), 3u);
  EXPECT_STREQ(TextSizeChoices()[0].label, "Normal");
  EXPECT_STREQ(TextSizeChoices()[1].label, "Large");
  EXPECT_STREQ(TextSizeChoices()[2].label, "Larger");
  // Exact comparison is sound here, as 1, 1.25 and 1.5 all have exact binary forms.
  EXPECT_EQ(TextSizeFactor(TextSize::Normal), 1);
  EXPECT_EQ(TextSizeFactor(TextSize::Large), 1.25f);
  EXPECT_EQ(TextSizeFactor(TextSize::Larger), 1.5f);
}

// Through the driver, as a player's stored settings would start the game.
class DisplaySettingsDriven : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override { RegisterPlaygroundCommands(driver); }
  // Only the notation needs putting back: the driver and its session are local to Run and already
  // gone.
  void TearDown() override { SetCurrentNotation(Notation::Letters); }

  // The effects on screen just after a merge of the first game (seed 1: level-1
  // monsters on platforms 4, 7 and 9); the merge itself is the same either way.
  Json BurstsOfAMerge(bool reduced) {
    WriteSettings(dataFolder_.path(),
                  std::string("  \"reducedMotion\": {\"type\": \"int\", \"value\": ") + (reduced ? "1" : "0") + "}");
    // Four commands give four lines: the wait, the drag, the effects found and the field.
    const auto lines = Run("await-scene Playground\ndrag 4 7\nfind ParticleEffect\nfield\n");
    EXPECT_EQ(lines.size(), 4u);
    // The empty array only avoids indexing past the end. It would look like "no burst" to a
    // caller, but the expectation above has already failed the test.
    if (lines.size() != 4u) return Json::array();
    EXPECT_FALSE(lines[1].contains("error")) << lines[1].dump();
    // Level 2 on platform 7 proves that the merge took place, so an empty list of effects cannot
    // be the result of a drag that missed.
    EXPECT_EQ(lines[3]["field"]["levels"][7], 2) << lines[3].dump();
    return lines[2]["found"]["objects"];
  }
};

// Scripts can go on computing with the prices in any notation: the same 30,000 appears as a number
// in nextSpeedPrice and as "30.0E3" in the upgrade's label.
TEST_F(DisplaySettingsDriven, StateKeepsRawNumbersWhileTheLabelsFollowTheNotation) {
  WriteSettings(dataFolder_.path(), "  \"notation\": {\"type\": \"string\", \"value\": \"Engineering\"}");
  const auto lines = Run("await-scene Playground\nstate\n");
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_TRUE(lines[1].contains("state")) << lines[1].dump();
  const Json& state = lines[1]["state"];
  EXPECT_EQ(state["nextSpeedPrice"], 30000);
  EXPECT_EQ(state["nextIncomePrice"], 55000);
  EXPECT_EQ(state["upgrades"]["SpeedUpgrade"]["price"], "30.0E3");
  EXPECT_EQ(state["upgrades"]["IncomeUpgrade"]["price"], "55.0E3");
}

// The counterpart of the next test: it shows that the search does find bursts, which gives the
// empty result there its meaning.
TEST_F(DisplaySettingsDriven, AMergeBurstsWithFullMotion) { EXPECT_FALSE(BurstsOfAMerge(false).empty()); }

TEST_F(DisplaySettingsDriven, AMergeShowsNoBurstWithReducedMotion) {
  const Json bursts = BurstsOfAMerge(true);
  EXPECT_TRUE(bursts.empty()) << bursts.dump();
}

}  // namespace
}  // namespace app
