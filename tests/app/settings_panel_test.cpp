// The settings panel's comforts, played through the driver: a display setting steps
// through its choices and the screen follows, the statistics page shows what was
// played, and the save code page hands over a code that imports.

#include <gtest/gtest.h>

#include <string>

#include "app/driver/playground_commands.h"
#include "driver_fixture.h"
#include "engine/input/clipboard.h"
#include "game/core/save_code.h"

namespace app {
namespace {

class SettingsPanelTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override { RegisterPlaygroundCommands(driver); }
};

// The text of a dumped object's first child (a button's label).
std::string LabelOf(const Json& dumpLine) { return dumpLine["dump"]["children"][0]["text"].get<std::string>(); }

constexpr const char* kOpenSettings = "await-scene Playground\nframes 4\nclick SettingsButton\nframes 30\n";

TEST_F(SettingsPanelTest, EachDisplaySettingStepsThroughItsChoicesAndWrapsRound) {
  const auto lines =
      Run(std::string(kOpenSettings) +
          "dump NotationButton\nclick NotationButton\ndump NotationButton\nclick NotationButton\n"
          "click NotationButton\ndump NotationButton\n"
          "click TextSizeButton\ndump TextSizeButton\nclick ReducedMotionButton\ndump ReducedMotionButton\n"
          "settings\n");
  EXPECT_EQ(LabelOf(lines[4]), "Letters");
  EXPECT_EQ(LabelOf(lines[6]), "Scientific");
  EXPECT_EQ(LabelOf(lines[9]), "Letters") << "after the last choice, the first";
  EXPECT_EQ(LabelOf(lines[11]), "Large");
  EXPECT_EQ(LabelOf(lines[13]), "On");
  const Json& settings = lines.back()["settings"];
  EXPECT_EQ(settings["notation"], "Letters");
  EXPECT_EQ(settings["textSize"], "Large");
  EXPECT_EQ(settings["reducedMotion"], 1);
}

TEST_F(SettingsPanelTest, TheStatisticsPageShowsWhatWasPlayed) {
  const auto lines = Run(
      "await-scene Playground\nframes 4\ndrag 4 7\nclick NewMonsterClose\nadvance 2\nclick SettingsButton\nframes 30\n"
      "click StatisticsButton\nframes 30\ndump Statistics0Caption\ndump Statistics0Value\ndump Statistics1Caption\n"
      "dump Statistics1Value\ndump Statistics2Caption\ndump Statistics2Value\n");
  auto text = [&lines](std::size_t fromEnd) {
    return lines[lines.size() - fromEnd]["dump"]["text"].get<std::string>();
  };
  // Play time under a minute, one merge, level 2 reached.
  EXPECT_EQ(text(6) + "=" + text(5), "Play time=0 min");
  EXPECT_EQ(text(4) + "=" + text(3), "Merges=1");
  EXPECT_EQ(text(2) + "=" + text(1), "Highest level=2");
}

TEST_F(SettingsPanelTest, TheSaveCodePageShowsACodeThatReadsBackAndSaysThereIsNoClipboardHere) {
  const auto lines =
      Run(std::string(kOpenSettings) + "click ExportButton\nframes 30\ndump SaveCodeText\ndump SaveCodeStatus\n");
  std::string shown = lines[lines.size() - 2]["dump"]["text"];
  std::erase(shown, '\n');
  EXPECT_EQ(shown.rfind("MURKLE-1-", 0), 0u) << shown;
  const SaveCode::Reading reading = SaveCode::Read(shown);
  EXPECT_TRUE(reading.values) << reading.error;
  EXPECT_EQ(lines.back()["dump"]["text"], "Copy the code from here to keep it.");
}

}  // namespace
}  // namespace app
