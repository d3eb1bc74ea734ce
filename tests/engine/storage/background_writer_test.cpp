/*
 * Checks in which order BackgroundWriter writes the texts handed to it, which ones it may skip and
 * what it reports about each write. HeldWrites stands in for the write function: it records texts
 * and threads, and stops the first write until Release, so a test can hand over more texts while
 * one is surely under way. The usual order is HandOver, AwaitFirstWrite, further texts, Release,
 * WaitUntilWritten, and then the checks. HeldWrites is declared before the writer, because the
 * function it gives out points back to it and must not outlive it.
 */
#include "engine/storage/background_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/storage/atomic_file.h"
#include "tests/engine/storage/held_writes.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

// Reduces outcomes to their hand-over numbers, which start at 1 and count skipped texts too.
std::vector<std::uint64_t> Numbers(const std::vector<WriteOutcome>& outcomes) {
  std::vector<std::uint64_t> numbers;
  for (const WriteOutcome& outcome : outcomes) numbers.push_back(outcome.number);
  return numbers;
}

TEST(BackgroundWriter, TextsHandedOverDuringAWriteCoalesceIntoTheNewest) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  HeldWrites held(
      [&file](std::string_view text, std::string* error) { return WriteFileAtomically(file, text, error); });
  BackgroundWriter writer(held.Function());
  EXPECT_EQ(writer.HandOver("first"), 1u);
  held.AwaitFirstWrite();
  // All four arrive while "first" is held, so each replaces the one waiting. "newest" is the fifth
  // hand-over, hence the numbers 1 and 5 below.
  for (const char* text : {"second", "third", "fourth", "newest"}) writer.HandOver(text);
  held.Release();
  writer.WaitUntilWritten();

  EXPECT_EQ(held.Written(), (std::vector<std::string>{"first", "newest"}));
  const std::vector<WriteOutcome> outcomes = writer.TakeOutcomes();
  EXPECT_EQ(Numbers(outcomes), (std::vector<std::uint64_t>{1, 5}));
  for (const WriteOutcome& outcome : outcomes) EXPECT_TRUE(outcome.landed) << outcome.error;
  EXPECT_EQ(ReadWholeFile(file), "newest");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"}) << "no temp file left";
  EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is taken once";
}

TEST(BackgroundWriter, NeverWritesAnOlderTextAfterANewerOne) {
  HeldWrites held;
  BackgroundWriter writer(held.Function());
  // Released before the first text, so no write is held up here.
  held.Release();
  // Handed over while the thread comes and goes, some waiting for it, some not.
  for (int text = 0; text < 300; ++text) {
    writer.HandOver(std::to_string(text));
    if (text % 7 == 0) writer.WaitUntilWritten();
  }
  writer.WaitUntilWritten();
  const std::vector<std::string> written = held.Written();
  ASSERT_FALSE(written.empty());
  for (std::size_t i = 1; i < written.size(); ++i) {
    // Strictly less, so a text written twice fails as well as one written late.
    ASSERT_LT(std::stoi(written[i - 1]), std::stoi(written[i])) << "write " << i;
  }
  EXPECT_EQ(written.back(), "299");
  const std::vector<std::uint64_t> numbers = Numbers(writer.TakeOutcomes());
  ASSERT_EQ(numbers.size(), written.size());
  // Text 0 is hand-over 1, so each number is its text plus one: "299" has number 300. This ties
  // every outcome to the write it reports on.
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(numbers[i], std::stoul(written[i]) + 1);
}

TEST(BackgroundWriter, AFailedWriteSaysWhyInItsOutcome) {
  BackgroundWriter writer([](std::string_view text, std::string* error) {
    if (text == "too big") *error = "no space left";
    return text != "too big";
  });
  writer.HandOver("too big");
  // Without this wait "small" could replace "too big" before the thread took it up, and there
  // would be one outcome instead of two.
  writer.WaitUntilWritten();
  writer.HandOver("small");
  writer.WaitUntilWritten();
  const std::vector<WriteOutcome> outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[0].landed);
  EXPECT_EQ(outcomes[0].error, "no space left");
  EXPECT_TRUE(outcomes[1].landed);
  // The reason for the failed write must not carry over into the next outcome.
  EXPECT_EQ(outcomes[1].error, "");
}

TEST(BackgroundWriter, WritesWhatIsWaitingBeforeItGoes) {
  HeldWrites held;
  {
    BackgroundWriter writer(held.Function());
    writer.HandOver("under way");
    held.AwaitFirstWrite();
    writer.HandOver("waiting");
    // Must come before the block ends, since the writer's destructor waits for the held write and
    // then writes the waiting text.
    held.Release();
  }
  EXPECT_EQ(held.Written(), (std::vector<std::string>{"under way", "waiting"}));
}

TEST(BackgroundWriter, OnTheCallingThreadEachTextIsWrittenBeforeHandOverReturns) {
  std::vector<std::string> written;
  std::vector<std::thread::id> threads;
  // The vectors need no lock, because in this mode the function runs on the test's own thread.
  BackgroundWriter writer(
      [&](std::string_view text, std::string*) {
        written.emplace_back(text);
        threads.push_back(std::this_thread::get_id());
        return true;
      },
      BackgroundWriter::Threading::CallingThread);
  writer.HandOver("one");
  EXPECT_EQ(written, std::vector<std::string>{"one"});
  writer.HandOver("two");
  EXPECT_EQ(written, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id(), std::this_thread::get_id()}));
  EXPECT_EQ(Numbers(writer.TakeOutcomes()), (std::vector<std::uint64_t>{1, 2}));
}

TEST(BackgroundWriter, OnItsOwnThreadTheFrameThreadDoesNotWrite) {
  HeldWrites held;
  BackgroundWriter writer(held.Function());
  writer.HandOver("one");
  held.AwaitFirstWrite();  // would never come if HandOver wrote before returning
  held.Release();
  writer.WaitUntilWritten();
  // Guards the index below: exactly one text was handed over, so there is one write and one
  // thread.
  ASSERT_EQ(held.Threads().size(), 1u);
  EXPECT_NE(held.Threads()[0], std::this_thread::get_id());
}

}  // namespace
}  // namespace engine
