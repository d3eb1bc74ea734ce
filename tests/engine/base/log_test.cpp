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

}  // namespace
}  // namespace engine
