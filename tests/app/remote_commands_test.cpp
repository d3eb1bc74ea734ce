/*
 * Runs driver scripts that look at the game's remote requests and its developer log. Each script
 * is a list of commands, one to a line, and each command gives one JSON reply, so a test finds a
 * reply by its command's position. The cases cover a start against a local server, a start where
 * the fetches fail, who sees the log's button, and commands with bad arguments.
 */
#include "app/driver/remote_commands.h"
#include "app/driver_fixture.h"
#include "services/loopback.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app {
namespace {

class RemoteCommandsTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override { RegisterRemoteCommands(driver); }
};

TEST_F(RemoteCommandsTest, TheWholeStartUpChainAgainstTheServer) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  // Configuration, device reports and the probe all go to the one local server. The options are
  // set before Run so that the game starts with them.
  options_.configHost = options_.deviceHost = server->baseUrl();
  options_.probeUrl = server->baseUrl() + "/probe";
  // Six commands, six replies: "remote" is the fourth, read as lines[3], and "devlog" the fifth.
  // The quotes keep "ggd parsed" one argument, as devlog refuses two.
  const auto lines = Run("frames 2\nawait-replies\nframes 1\nremote\ndevlog \"ggd parsed\"\ndump NoInternet\n");
  ASSERT_EQ(lines.size(), 6u);
  const Json& remote = lines[3]["remote"];
  EXPECT_EQ(remote["configuration"], true);
  EXPECT_EQ(remote["game"]["id"], 53);
  EXPECT_EQ(remote["user_ip"], "127.0.0.1");
  EXPECT_EQ(remote["adStart"], true);
  EXPECT_EQ(remote["configurationFailures"], 0);
  ASSERT_EQ(lines[4]["devlog"]["lines"].size(), 1u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // log line begins with this text.
  EXPECT_EQ(lines[4]["devlog"]["lines"][0].get<std::string>().rfind("ggd parsed: Game: id: 53, name: Murkle Arena", 0),
            0u);
  EXPECT_EQ(server->postedDevices().size(), 1u);
}

TEST_F(RemoteCommandsTest, OfflineEveryFetchFailsAndNothingElseChanges) {
  // Seven seconds take in the attempts at 0, 3 and 6 s.
  const auto lines = Run("advance 7\nremote\ndevlog qv:\n");
  ASSERT_EQ(lines.size(), 3u);
  const Json& remote = lines[1]["remote"];
  EXPECT_EQ(remote["configuration"], false);
  EXPECT_EQ(remote["adStart"], false);
  EXPECT_EQ(remote["user_ip"], nullptr);
  EXPECT_EQ(remote["configurationFailures"], 3) << "at 0 s, 3 s and 6 s";
  EXPECT_EQ(lines[2]["devlog"]["lines"].size(), 3u);
}

// The log's toggle is a developer control: hidden from a player, shown for a developer
// and, unless the stored setting says otherwise, for a driver's scripts; the driver
// reads the log either way.
TEST_F(RemoteCommandsTest, TheLogToggleShowsOnlyForADeveloper) {
  struct Case {
    const char* name;
    bool developer;
    bool drive;
    const char* storedSetting;  // the settings file, or null for none
    bool shown;
  };
  constexpr const char* kOn = R"({"developerControls": {"type": "int", "value": 1}})";
  constexpr const char* kOff = R"({"developerControls": {"type": "int", "value": 0}})";
  // The expected column follows one order: the developer option wins, then a stored value, then
  // whether a driver runs the game. So a driver with 0 stored sees no button, while a developer
  // with 0 stored does.
  const Case cases[] = {
      {"a player", false, false, nullptr, false},
      {"a player who stored the setting", false, false, kOn, true},
      {"a player with the setting at 0", false, false, kOff, false},
      {"--dev", true, false, nullptr, true},
      {"--dev over the setting at 0", true, false, kOff, true},
      {"a driver", false, true, nullptr, true},
      {"a driver with the setting at 0", false, true, kOff, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps one case's stored setting out of the next.
    TempFolder folder;
    options_.dataDir = folder.path();
    options_.developer = c.developer;
    options_.drive = c.drive;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Run.
    if (c.storedSetting) std::ofstream(folder.path() / "settings.json") << c.storedSetting;
    const auto lines = Run("await-scene Playground\ndump DevLogButton\nclick DevLogButton\nframes 1\ndevlog qv:\n");
    // The click has a reply even when the button is hidden. That reply is not checked; the panel's
    // state below shows whether the click worked.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["dump"]["activeInHierarchy"], c.shown) << lines[1].dump();
    EXPECT_EQ(lines[4]["devlog"]["panelOpen"], c.shown) << "a hidden toggle cannot be clicked";
    EXPECT_FALSE(lines[4]["devlog"]["lines"].empty()) << "the driver reads the log without the toggle";
  }
}

TEST_F(RemoteCommandsTest, BadArgumentsAreErrors) {
  // An argument where none is taken, one too many, and a negative number. Three replies show that
  // the script goes on after an error.
  const auto lines = Run("remote now\ndevlog a b\nawait-replies -1\n");
  ASSERT_EQ(lines.size(), 3u);
  for (const Json& line : lines) EXPECT_TRUE(line.contains("error")) << line.dump();
}

}  // namespace
}  // namespace app
