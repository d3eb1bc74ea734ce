// The autosave's way of saving: the settings handed to the store's writer, the outcome
// logged and told once it is known, and a sync save that waits for it.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/settings.h"
#include "tests/engine/storage/held_writes.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

// With the echo off the lines are still collected, so tests can read expected failures from
// Lines() without cluttering the test output.
Log QuietLog() {
  Log log;
  log.SetEcho(false);
  return log;
}

// A store in memory whose writes go through HeldWrites: the first is held up until
// released, and every write fails while `failing` is set.
class HeldStore : public SettingsStore {
 public:
  // The writer calls into the HeldWrites given here. Each test that uses this store declares it
  // before the Settings, so it is destroyed after them.
  explicit HeldStore(HeldWrites& held) : writer_(held.Function()) {}

  std::string Describe() const override { return "Held store"; }
  void RemoveLeftovers(Log&) override {}
  ReadResult Read() override { return {std::nullopt, nullptr, true, ""}; }
  // The error is written without a null check, so a caller has to pass a string here and to
  // WriteAside.
  std::optional<std::string> KeepAside(std::string* error) override {
    *error = "not kept aside here";
    return std::nullopt;
  }
  std::optional<std::string> WriteAside(std::string_view, std::string* error) override {
    *error = "not written aside here";
    return std::nullopt;
  }
  BackgroundWriter& writer() override { return writer_; }

 private:
  BackgroundWriter writer_;
};

// The int that a written settings text holds under "wave".
int WaveIn(const std::string& text) { return nlohmann::json::parse(text).at("wave").at("value").get<int>(); }

// Gives copies of the matching lines in log order, so a test can check both their wording and
// their number.
std::vector<std::string> LinesStartingWith(const Log& log, const std::string& start) {
  std::vector<std::string> found;
  for (const std::string& line : log.Lines()) {
    if (line.starts_with(start)) found.push_back(line);
  }
  return found;
}

TEST(SettingsBackgroundSave, SavesWhileAWriteIsHeldUpAreAllAnsweredByTheNewest) {
  HeldWrites held;
  Log log = QuietLog();
  Settings settings;
  settings.AttachStore(std::make_unique<HeldStore>(held), log);
  std::vector<std::string> told;
  // Each call makes a callback that carries its own name, so the order of the outcomes can be read
  // from one list.
  auto listener = [&told](const char* name) {
    return [&told, name](bool landed) { told.push_back(std::string(name) + (landed ? " landed" : " lost")); };
  };

  settings.SetInt("wave", 1);
  ASSERT_TRUE(settings.SaveInBackground(listener("first")));
  // Without this wait the second save could replace the first before the writer had taken it, and
  // the writes counted below would vary from run to run.
  held.AwaitFirstWrite();
  settings.SetInt("wave", 2);
  ASSERT_TRUE(settings.SaveInBackground(listener("second")));
  settings.SetInt("wave", 3);
  ASSERT_TRUE(settings.SaveInBackground(listener("third")));
  EXPECT_TRUE(told.empty()) << "nothing is known while the first write is held up";

  // The release has to come before Flush, which waits for the outcome of a write that would
  // otherwise stay held up.
  held.Release();
  EXPECT_TRUE(settings.Flush());
  const std::vector<std::string> written = held.Written();
  ASSERT_EQ(written.size(), 2u) << "the second was dropped for the third";
  EXPECT_EQ(WaveIn(written[0]), 1);
  EXPECT_EQ(WaveIn(written[1]), 3);
  // The second save is told it landed although its own text was never written: the third text is
  // newer and stands for both. The written waves are 1 and 3, yet there are three answers, in the
  // order of the saves.
  EXPECT_EQ(told, (std::vector<std::string>{"first landed", "second landed", "third landed"}));
  EXPECT_FALSE(settings.HasUnsavedChanges());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsBackgroundSave, AFailedWriteIsLoggedToldAndWrittenAgainByTheNextSave) {
  // Atomic because the write function reads the flag for the background writer while the test
  // changes it.
  std::atomic<bool> failing = true;
  HeldWrites held([&failing](std::string_view, std::string* error) {
    if (failing) *error = "no space left on the device";
    return !failing;
  });
  // Releasing at once means no write is held up here; only the outcomes matter in this test.
  held.Release();
  Log log = QuietLog();
  Settings settings;
  settings.AttachStore(std::make_unique<HeldStore>(held), log);
  std::vector<bool> told;
  settings.SetInt("wave", 4);
  ASSERT_TRUE(settings.SaveInBackground([&told](bool landed) { told.push_back(landed); }));

  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(
      LinesStartingWith(log, "Could not save settings"),
      std::vector<std::string>{"Could not save settings: no space left on the device; the values are kept in memory"});
  EXPECT_TRUE(settings.HasUnsavedChanges()) << "the store does not hold them";
  // A Flush with nothing new to wait for repeats the last outcome, but does not tell the listener
  // again: the list further down holds one entry per save.
  EXPECT_FALSE(settings.Flush()) << "still the outcome of the last write";

  failing = false;
  // No value has changed since the failure, so the check for unchanged text must go by what has
  // landed and not by what was handed over. Otherwise this save would be skipped and the values
  // would stay off the disk.
  ASSERT_TRUE(settings.SaveInBackground([&told](bool landed) { told.push_back(landed); }));
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  ASSERT_EQ(held.Written().size(), 2u) << "the same values, written again";
  EXPECT_EQ(WaveIn(held.Written().back()), 4);
  EXPECT_FALSE(settings.HasUnsavedChanges());
}

TEST(SettingsBackgroundSave, ASaveOfTheTextABackgroundWriteHeldReportsThatWritesOutcome) {
  HeldWrites held([](std::string_view, std::string* error) {
    *error = "the disk went away";
    return false;
  });
  Log log = QuietLog();
  Settings settings;
  settings.AttachStore(std::make_unique<HeldStore>(held), log);
  settings.SetInt("wave", 5);
  ASSERT_TRUE(settings.SaveInBackground());
  // Once the writer has taken the text, Save finds its own text already handed over. It may not
  // answer true on the grounds that nothing changed, since that write is about to fail.
  held.AwaitFirstWrite();
  held.Release();
  // Nothing changed since: the save still answers for the write under way.
  EXPECT_FALSE(settings.Save());
  EXPECT_FALSE(LinesStartingWith(log, "Could not save settings: the disk went away").empty());
}

TEST(SettingsBackgroundSave, AnUnwritableFolderFailsTheWriteAndAMendedOneTakesTheNext) {
  TempFolder folder;
  const auto gone = folder / "gone";
  std::filesystem::create_directory(gone);
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(gone / "settings.json", log);
  settings.SetInt("wave", 6);
  // The folder goes only after attaching, so the fault shows up in the write and not in the read.
  // remove() takes a directory only when it is empty, so this also relies on attaching having
  // written nothing.
  std::filesystem::remove(gone);
  std::vector<bool> told;

  // True here means only that the save was accepted. The failure arrives later, through the
  // callback and through Flush.
  ASSERT_TRUE(settings.SaveInBackground([&told](bool landed) { told.push_back(landed); }));
  EXPECT_FALSE(settings.Flush());
  EXPECT_EQ(told, std::vector<bool>{false});
  const std::vector<std::string> failures =
      LinesStartingWith(log, "Could not save settings: cannot create a temp file");
  // The message checks for an empty log first, because back() on an empty vector is undefined.
  EXPECT_EQ(failures.size(), 1u) << (log.Lines().empty() ? "" : log.Lines().back());

  std::filesystem::create_directory(gone);
  ASSERT_TRUE(settings.SaveInBackground([&told](bool landed) { told.push_back(landed); }));
  EXPECT_TRUE(settings.Flush());
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  const std::optional<std::string> onDisk = ReadWholeFile(gone / "settings.json");
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(WaveIn(*onDisk), 6);
}

TEST(SettingsBackgroundSave, ReadingTheFileBackWaitsForTheWriteHandedOver) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);
  settings.SetInt("wave", 7);
  ASSERT_TRUE(settings.SaveInBackground());
  // Attaching again reads the file: the write handed over has landed by then.
  settings.AttachFile(file, log);
  EXPECT_EQ(settings.GetInt("wave"), 7);
  // A single name means the write left no temp file and the second attach found nothing to keep
  // aside.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
}

// One event sent to the world, and whether it must wait for the write under way. The name becomes
// part of the test's name.
struct LeavingRow {
  const char* name;
  std::function<void(World&)> leave;
  bool flushes;
};

class SettingsFlushOnLeaving : public ::testing::TestWithParam<LeavingRow> {};

// Even where no component saves (a scene without the merge game), the save under way is
// on disk and told before the event returns.
TEST_P(SettingsFlushOnLeaving, TellsTheWriteUnderWay) {
  TempFolder folder;
  World world;
  world.log().SetEcho(false);
  world.settings().AttachFile(folder / "settings.json", world.log());
  world.settings().SetInt("wave", 8);
  std::vector<bool> told;
  ASSERT_TRUE(world.settings().SaveInBackground([&told](bool landed) { told.push_back(landed); }));

  GetParam().leave(world);
  // For an event that does not flush, the list must be empty even if the write has already reached
  // the disk. The check therefore counts on outcomes not being told the moment a write lands.
  EXPECT_EQ(told, GetParam().flushes ? std::vector<bool>{true} : std::vector<bool>{});
  // This tells the rows that have not flushed yet. For the others it must add nothing, so each
  // save is answered exactly once.
  world.settings().Flush();
  EXPECT_EQ(told, std::vector<bool>{true});
}

// The two flags run opposite ways: pausing with true leaves the application, while focus with
// false does. Coming back in either way has no need to wait for the disk.
INSTANTIATE_TEST_SUITE_P(
    Events, SettingsFlushOnLeaving,
    ::testing::Values(LeavingRow{"Pause", [](World& world) { world.ApplicationPause(true); }, true},
                      LeavingRow{"Resume", [](World& world) { world.ApplicationPause(false); }, false},
                      LeavingRow{"FocusLoss", [](World& world) { world.ApplicationFocus(false); }, true},
                      LeavingRow{"FocusGain", [](World& world) { world.ApplicationFocus(true); }, false},
                      LeavingRow{"Quit", [](World& world) { world.DeliverQuit(); }, true}),
    [](const ::testing::TestParamInfo<LeavingRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace engine
