// The playground by keyboard through the driver's `key`: platform keys move monsters as
// a drag does, and the focus reaches the controls of the screen in front.

#include <gtest/gtest.h>

#include <string>

#include "app/driver/battle_commands.h"
#include "app/driver/playground_commands.h"
#include "app/driver/sidemode_commands.h"
#include "driver_fixture.h"

namespace app {
namespace {

// Run gives one reply for each command line, in order, so lines[5] answers the sixth command.
// Adding or removing a command in a script shifts the indices of the replies after it.
class KeyboardPlayTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override {
    RegisterPlaygroundCommands(driver);
    RegisterSideModeCommands(driver);
    RegisterBattleCommands(driver);
  }
};

// A new game stands level-1 monsters on platforms 4, 7 and 9.
TEST_F(KeyboardPlayTest, TwoPlatformKeysMergeAsADragWould) {
  // Key 4 picks the monster on platform 4 and key 7 sends it there: index 7 of the sixteen levels
  // becomes 2, index 4 becomes 0 and index 9 keeps its 1.
  const auto lines = Run("await-scene Playground\nframes 4\nkey 4\nframes 1\nkey 7\nframes 20\nfield\n");
  EXPECT_EQ(lines.back()["field"]["levels"], Json::parse("[0,0,0,0,0,0,0,2,0,1,0,0,0,0,0,0]"));
}

// Each sequence must leave nothing picked, or the next platform key would complete a move instead
// of starting one. The one check of the levels at the end covers all the sequences together.
TEST_F(KeyboardPlayTest, EscapeTheSameKeyAgainOrAnEmptyPlatformFirstMovesNothing) {
  const auto lines =
      Run("await-scene Playground\nframes 4\n"
          "key 4\nframes 1\nkey Escape\nframes 1\n"  // picked, then let go
          "key 7\nframes 1\nkey 7\nframes 20\n"      // picked and dropped where it stands
          "key 5\nframes 1\nkey 9\nframes 20\n"      // 5 is empty, so 9 is only picked...
          "key 9\nframes 20\nfield\n");              // ...and dropped where it stands
  EXPECT_EQ(lines.back()["field"]["levels"], Json::parse("[0,0,0,0,1,0,0,1,0,1,0,0,0,0,0,0]"));
}

TEST_F(KeyboardPlayTest, TabReachesTheVisibleControlsAndReturnPressesThem) {
  const auto lines =
      Run("await-scene Playground\nframes 4\nkeyboard\nkey Tab\nframes 1\nkeyboard\n"
          "dump SettingsCanvas\nkey Return\nframes 2\ndump SettingsCanvas\n");
  // Reply 2 is the `keyboard` state before Tab and reply 5 the one after it: the first Tab lands
  // on the first entry of the reachable list.
  const Json& before = lines[2]["keyboard"];
  EXPECT_TRUE(before["focused"].is_null());
  EXPECT_EQ(lines[5]["keyboard"]["focused"], before["reachable"][0]);
  EXPECT_EQ(before["reachable"][0], "SettingsButton") << "the top right comes first in reading order";
  // Return opened the settings popup.
  EXPECT_FALSE(lines[6]["dump"]["children"][0]["activeSelf"].get<bool>());
  EXPECT_TRUE(lines.back()["dump"]["children"][0]["activeSelf"].get<bool>());
}

// The settings are judged by the first child of their canvas, the wheel by the first object found
// under its name. Time is advanced after each Escape before the popup is looked at again.
TEST_F(KeyboardPlayTest, EscapeClosesThePopupInFront) {
  const auto lines =
      Run("await-scene Playground\nframes 4\nclick SettingsButton\nframes 2\ndump SettingsCanvas\n"
          "key Escape\nadvance 1\ndump SettingsCanvas\nclick WheelButton\nframes 2\nfind FortuneWheelManager\n"
          "key Escape\nadvance 1\nfind FortuneWheelManager\n");
  EXPECT_TRUE(lines[4]["dump"]["children"][0]["activeSelf"].get<bool>());
  EXPECT_FALSE(lines[7]["dump"]["children"][0]["activeSelf"].get<bool>()) << "Escape closed the settings";
  EXPECT_TRUE(lines[10]["found"]["objects"][0]["activeSelf"].get<bool>()) << "the wheel is open";
  EXPECT_FALSE(lines.back()["found"]["objects"][0]["activeSelf"].get<bool>()) << "Escape closed the wheel";
}

// The pause panel is read before Escape, after it and after the second one, at replies 5, 8 and
// 11, so the same key is seen to show and hide it.
TEST_F(KeyboardPlayTest, EscapeInASideModeAsksBeforeLeavingAndAgainPlaysOn) {
  const auto lines =
      Run("await-scene Playground\nsidemode open 3\nframes 5\nclick StartPlay\nframes 30\ndump PausePanel\n"
          "key Escape\nframes 30\ndump PausePanel\nkey Escape\nframes 30\ndump PausePanel\n");
  EXPECT_FALSE(lines[5]["dump"]["activeSelf"].get<bool>());
  EXPECT_TRUE(lines[8]["dump"]["activeSelf"].get<bool>()) << "Escape paused and offers the hub";
  EXPECT_FALSE(lines[11]["dump"]["activeSelf"].get<bool>()) << "Escape again plays on";
}

// A battle opened and not yet fought.
constexpr const char* kBattleOpen = "await-scene Playground\nbattle ready 3 3\nbattle open\nframes 30\n";

// kBattleOpen takes replies 0 to 3, so the first Escape is reply 4. The third Escape brings the
// question up again for its leave button to be clicked; reply 14 shows that the click fired, and
// reply 17 that the battle closed.
TEST_F(KeyboardPlayTest, EscapeInABattleBeforeTheAttackAsksBeforeLeavingAndAgainStays) {
  const auto lines = Run(std::string(kBattleOpen) +
                         "key Escape\nframes 2\ndump LeaveBattleUI\nbattle state\n"
                         "key Escape\nframes 2\ndump LeaveBattleUI\nbattle state\n"
                         "key Escape\nframes 2\nclick LeaveBattleLeave\nframes 2\ndump LeaveBattleUI\nbattle state\n");
  EXPECT_TRUE(lines[6]["dump"]["activeSelf"].get<bool>()) << "Escape asks";
  EXPECT_TRUE(lines[7]["battle"]["open"].get<bool>());
  EXPECT_FALSE(lines[10]["dump"]["activeSelf"].get<bool>()) << "Escape again stays";
  EXPECT_TRUE(lines[11]["battle"]["open"].get<bool>());
  EXPECT_TRUE(lines[14]["fired"].get<bool>());
  EXPECT_FALSE(lines[16]["dump"]["activeSelf"].get<bool>());
  EXPECT_FALSE(lines[17]["battle"]["open"].get<bool>()) << "Leave left the battle";
}

TEST_F(KeyboardPlayTest, TheLeaveControlLeavesAtOnceAndAfterTheAttackEscapeAsksNothing) {
  const auto leaving = Run(std::string(kBattleOpen) + "click CancelButton\nframes 2\nbattle state\n");
  EXPECT_FALSE(leaving.back()["battle"]["open"].get<bool>());

  const auto fighting = Run(std::string(kBattleOpen) +
                            "battle attack\nframes 10\nkey Escape\nframes 2\ndump LeaveBattleUI\nbattle state\n");
  // The last two replies are the dump and the battle state: no question is shown and the battle
  // stays open.
  EXPECT_FALSE(fighting[fighting.size() - 2]["dump"]["activeSelf"].get<bool>());
  EXPECT_TRUE(fighting.back()["battle"]["open"].get<bool>());
}

}  // namespace
}  // namespace app
