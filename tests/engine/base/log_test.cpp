#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/storage/atomic_file.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

TEST(Log, KeepsOnlyTheNewestLinesUpToItsCapacity) {
  Log log(3);
  log.SetEcho(false);
  for (int i = 0; i < 5; ++i) log.Write("line " + std::to_string(i));
  EXPECT_EQ(log.Lines(), (std::deque<std::string>{"line 2", "line 3", "line 4"}));
}

TEST(Log, DefaultCapacityDropsTheOldestLine) {
  Log log;
  log.SetEcho(false);
  for (std::size_t i = 0; i <= Log::kDefaultCapacity; ++i) log.Write(std::to_string(i));
  ASSERT_EQ(log.Lines().size(), Log::kDefaultCapacity);
  EXPECT_EQ(log.Lines().front(), "1");
  EXPECT_EQ(log.Lines().back(), std::to_string(Log::kDefaultCapacity));
}

TEST(Log, ClearEmptiesThePanelLines) {
  Log log;
  log.SetEcho(false);
  log.Write("old");
  log.Clear();
  log.Write("new");
  EXPECT_EQ(log.Lines(), std::deque<std::string>{"new"});
}

TEST(Log, CountsEveryLineWrittenBeyondTheRingAndAClear) {
  Log log(2);
  log.SetEcho(false);
  for (int i = 0; i < 5; ++i) log.Write("line");
  log.Clear();
  log.Write("after");
  EXPECT_EQ(log.LinesWritten(), 6u);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Log, EchoesToStderrUntilSwitchedOff) {
  Log log;
  testing::internal::CaptureStderr();
  log.Write("shown");
  log.SetEcho(false);
  log.Write("quiet");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n");
  EXPECT_EQ(log.Lines(), (std::deque<std::string>{"shown", "quiet"}));
}

TEST(Log, AppendsToTheFileAndFlushesEachLine) {
  TempFolder folder;
  const auto file = folder / "game.log";
  std::ofstream(file) << "from last run\n";
  Log log;
  log.SetEcho(false);
  ASSERT_TRUE(log.OpenFile(file));
  log.Write("first");
  log.Write("second");
  // Read while the log is still open: nothing may wait in a buffer.
  EXPECT_EQ(ReadWholeFile(file), "from last run\nfirst\nsecond\n");
}

TEST(Log, FailedOpenKeepsWritingToThePreviousFile) {
  TempFolder folder;
  const auto file = folder / "game.log";
  Log log;
  log.SetEcho(false);
  ASSERT_TRUE(log.OpenFile(file));
  EXPECT_FALSE(log.OpenFile(folder / "missing-folder" / "other.log"));
  log.Write("still here");
  EXPECT_EQ(ReadWholeFile(file), "still here\n");
}

// A retry writing the same few lines over and over: the file has each once, then how
// often each came again, told when something new is written; the panel keeps them all.
TEST(Log, RepeatsOfRecentLinesAreCountedInTheFile) {
  TempFolder folder;
  const auto file = folder / "game.log";
  Log log;
  log.SetEcho(false);
  ASSERT_TRUE(log.OpenFile(file));
  for (int round = 0; round < 4; ++round) {
    log.Write("GET /config");
    log.Write("GET /config failed");
  }
  log.Write("Game saved");
  log.Write("GET /config");
  log.Write("Quit");
  EXPECT_EQ(ReadWholeFile(file),
            "GET /config\n"
            "GET /config failed\n"
            "(repeated 3 more times: GET /config)\n"
            "(repeated 3 more times: GET /config failed)\n"
            "Game saved\n"
            "(repeated 1 more time: GET /config)\n"
            "Quit\n");
  EXPECT_EQ(log.Lines().size(), 11u);
}

TEST(Log, ACountNotYetToldIsWrittenWhenTheLogCloses) {
  TempFolder folder;
  const auto file = folder / "game.log";
  {
    Log log;
    log.SetEcho(false);
    ASSERT_TRUE(log.OpenFile(file));
    for (int i = 0; i < 3; ++i) log.Write("offline");
  }
  EXPECT_EQ(ReadWholeFile(file), "offline\n(repeated 2 more times: offline)\n");
}

// A line is told again once it has left the window of recent lines.
TEST(Log, ALineOlderThanTheRepeatWindowIsWrittenAgain) {
  TempFolder folder;
  const auto file = folder / "game.log";
  Log log;
  log.SetEcho(false);
  ASSERT_TRUE(log.OpenFile(file));
  std::string expected = "first\n";
  log.Write("first");
  for (int i = 0; i < 8; ++i) {
    log.Write("line " + std::to_string(i));
    expected += "line " + std::to_string(i) + "\n";
  }
  log.Write("first");
  expected += "first\n";
  EXPECT_EQ(ReadWholeFile(file), expected);
}

// At the limit the file becomes <file>.1, replacing the older one, and a new file starts:
// the newest lines are always in the last two files.
TEST(Log, AFullFileRotatesKeepingTheLastTwo) {
  TempFolder folder;
  const auto file = folder / "game.log";
  std::ofstream(file) << "from last run\n";  // 14 bytes count towards the limit
  Log log;
  log.SetEcho(false);
  ASSERT_TRUE(log.OpenFile(file, 20));
  for (const char* line : {"line 1", "line 2", "line 3", "line 4", "line 5"}) log.Write(line);
  EXPECT_EQ(ReadWholeFile(file), "line 5\n");
  EXPECT_EQ(ReadWholeFile(folder / "game.log.1"), "line 3\nline 4\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "game.log.2"));
}

}  // namespace
}  // namespace engine
