// Bad save files, each given to the whole game in a child process: the game starts and
// quits normally, the log file says why, and the bad data is still there afterwards.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_record.h"
#include "engine/storage/settings_format.h"
#include "engine/temp_folder.h"
#include "game/core/game_data.h"
#include "game/core/game_values.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Two seconds of play at 60 frames a second.
constexpr int kPlayedFrames = 120;
constexpr unsigned kHangSeconds = 60;  // a start-up that waits this long is a hang
// In bytes, and it holds for each file the child writes: the log has to stay below it for its
// message to be found, while the padded settings must exceed it.
constexpr rlim_t kFileSizeLimit = 4096;

// A record with real progress, as a save would hold it.
std::string ProgressRecord() {
  // The level and the battle are the values read back later to prove that this record was
  // restored. The field has 16 places, with a level 3 monster in the third and a level 2 one in
  // the eighth, in line with the highest level.
  GameData record;
  record.speedLevel = record.monsterLevel = record.incomeLevel = 2;
  record.level = 3;
  record.gold = 1234.5;
  record.currentBattle = 2;
  record.highestMonsterLevel = 3;
  record.monstersOnField = std::vector<int>{0, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  record.lastLogin = "12/17/2026 6:30:34 PM";
  return engine::ToJson(record);
}

// `record` with the text of its "gold" value replaced by `value`.
std::string RecordWithGold(const std::string& value) {
  std::string record = ProgressRecord();
  const std::string gold = "\"gold\":1234.5";
  // Works on the text, so the value may be something no writer would produce, even a second key.
  // It relies on ToJson writing the gold without spaces as "gold":1234.5; if that changed, find
  // would return npos and replace would throw.
  record.replace(record.find(gold), gold.size(), "\"gold\":" + value);
  return record;
}

// Deep(3) is "[[[]]]".
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string SettingsText(const engine::SettingValues& values) { return engine::EncodeSettings(values); }

// The stream is a temporary, so the file is flushed and closed before the next statement.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Everything the game left in its data folder, as read after it quit.
struct Outcome {
  fs::path data;
  std::string log;
  std::vector<std::string> names;  // the folder's entries

  // Empty both when the file cannot be read and when its text does not decode.
  std::optional<engine::SettingValues> Settings() const {
    std::string error;
    const auto text = engine::ReadWholeFile(data / "settings.json");
    return text ? engine::DecodeSettings(*text, error) : std::nullopt;
  }
  // The entry whose name starts with `prefix`, or empty.
  fs::path Named(const std::string& prefix) const {
    for (const auto& name : names) {
      if (name.starts_with(prefix)) return data / name;
    }
    return {};
  }
  // The value of the settings key that starts with `prefix`.
  std::optional<engine::SettingValue> KeyStartingWith(const std::string& prefix) const {
    const auto values = Settings();
    if (!values) return std::nullopt;
    for (const auto& [key, value] : *values) {
      if (key.starts_with(prefix)) return value;
    }
    return std::nullopt;
  }
};

// One bad save and what must come of it. The parent calls prepare before the fork and kept after
// the child has ended; inChild runs in the child alone and may be empty.
struct BadSave {
  const char* name;
  std::function<void(const fs::path& data)> prepare;
  std::function<void()> inChild;  // limits the game runs under
  const char* logged;             // what the log file must say
  std::function<void(const Outcome&)> kept;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const BadSave& row, std::ostream* out) { *out << row.name; }

// For a readable settings file with a bad record in it: the record must move to a key of its own
// with its value and type unchanged, so a number stays a number.
void KeepsTheRecordUnderItsOwnKey(const Outcome& outcome, const engine::SettingValue& original) {
  const auto kept = outcome.KeyStartingWith("gameData.unreadable-");
  ASSERT_TRUE(kept) << "no kept-aside record in the settings";
  EXPECT_EQ(*kept, original);
  EXPECT_TRUE(outcome.KeyStartingWith("gameData")) << "the new game was saved beside it";
}

// The set-aside file holds exactly these entries, and the game played on from the record.
void KeepsTheEntriesAsideAndTheGame(const Outcome& outcome, const std::vector<std::string>& entries) {
  const fs::path aside = outcome.Named("settings.json.unreadable-");
  ASSERT_FALSE(aside.empty());
  std::string expected = "{";
  // Two entries a and b give "{", then "  a," and "  b" on lines of their own, then "}". The
  // entries are compared as the original text, since a value such as 1e400 would not survive being
  // parsed and written again.
  for (std::size_t i = 0; i < entries.size(); ++i) expected += (i ? ",\n  " : "\n  ") + entries[i];
  EXPECT_EQ(engine::ReadWholeFile(aside), expected + "\n}\n");
  const auto record = outcome.KeyStartingWith("gameData");
  ASSERT_TRUE(record);
  GameData restored;
  ASSERT_TRUE(engine::FromJson(std::get<std::string>(*record), restored));
  EXPECT_EQ(restored.level, 3) << "the saved game went on";
  EXPECT_EQ(restored.currentBattle, 2);
  // Only other entries were bad, so the record itself must not have been put aside.
  EXPECT_FALSE(outcome.KeyStartingWith("gameData.unreadable-"));
}

// `record` as a JSON string.
std::string QuotedRecord(const std::string& record) {
  std::string quoted;
  engine::AppendJsonString(quoted, record);
  return quoted;
}

// The settings around the record are well formed, so only the record can be at fault.
std::string SettingsWithRecord(const std::string& record) {
  return SettingsText({{"gameData", record}, {"PlayTime", 12.5f}});
}

// Runs as nobody when run as root, so that permissions count.
void DropRootRights() {
  if (geteuid() != 0) return;
  // The group goes first, because a process that has given up root may no longer change its group.
  // Failure ends the child with a code of its own, which the parent reports.
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(5);
}

void ShrinkTheFileSizeLimit() {
  // Sets the soft and the hard limit alike. A write past it raises SIGXFSZ, which ends a process
  // by default, so the game has to outlive that signal to quit normally.
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(6);
}

// The broken files are put together by hand, as the encoder would not write them. The lambdas
// capture by value because they are called long after these local strings are gone.
std::vector<BadSave> Rows() {
  const std::string progress =
      "  \"gameData\": {\"type\": \"string\", \"value\": " + QuotedRecord(ProgressRecord()) + "}";
  // The largest double is about 1.8e308, so 1e400 is valid JSON that no double can hold.
  const std::string overflowing = "\"PlayTime\": {\"type\": \"float\", \"value\": 1e400}";
  const std::string overflowingSettings = "{\n" + progress + ",\n  " + overflowing + "\n}\n";
  // A parser that called itself for each bracket could run out of stack at this depth.
  const std::string deep = "\"PlayTime\": " + Deep(100000);
  const std::string deepSettings = "{" + deep + ",\n" + progress + "}\n";
  const std::string first = "\"unlock1\": {\"type\": \"int\", \"value\": 1}";
  const std::string second = "\"unlock1\": {\"type\": \"int\", \"value\": 0}";
  // The good record stands between the two copies of the key, so the game must drop both copies
  // and still keep what lies between them.
  const std::string twiceSettings = "{" + first + ",\n" + progress + ",\n " + second + "}\n";
  const std::string saved = SettingsWithRecord(ProgressRecord());
  // The padding alone is 8192 bytes, twice the limit, so this file cannot be written out again in
  // the child.
  const std::string padded =
      SettingsText({{"gameData", ProgressRecord()}, {"padding", std::string(2 * kFileSizeLimit, 'p')}});
  return {
      {"SettingsNumberOverflow",
       [=](const fs::path& data) { WriteFile(data / "settings.json", overflowingSettings); },
       {},
       "number overflow",
       [=](const Outcome& o) { KeepsTheEntriesAsideAndTheGame(o, {overflowing}); }},
      {"SettingsDeepNesting",
       [=](const fs::path& data) { WriteFile(data / "settings.json", deepSettings); },
       {},
       "nested deeper than",
       [=](const Outcome& o) { KeepsTheEntriesAsideAndTheGame(o, {deep}); }},
      {"SettingsDuplicateKeys",
       [=](const fs::path& data) { WriteFile(data / "settings.json", twiceSettings); },
       {},
       "appears twice",
       [=](const Outcome& o) {
         // Both copies are expected, in the order they had in the file.
         KeepsTheEntriesAsideAndTheGame(o, {first, second});
       }},
      {"SettingsFifo",
       [](const fs::path& data) { ASSERT_EQ(mkfifo((data / "settings.json").c_str(), 0644), 0); },
       {},
       "not a regular file",
       [](const Outcome& o) { EXPECT_TRUE(fs::is_fifo(o.Named("settings.json.unreadable-"))); }},
      {"RecordNumberOverflow",
       [](const fs::path& data) { WriteFile(data / "settings.json", SettingsWithRecord(RecordWithGold("1e309"))); },
       {},
       "number overflow",
       [](const Outcome& o) { KeepsTheRecordUnderItsOwnKey(o, RecordWithGold("1e309")); }},
      {"RecordDeepNesting",
       [](const fs::path& data) {
         WriteFile(data / "settings.json", SettingsWithRecord(RecordWithGold(Deep(100000))));
       },
       {},
       "nested deeper than",
       [](const Outcome& o) { KeepsTheRecordUnderItsOwnKey(o, RecordWithGold(Deep(100000))); }},
      {"RecordWrongType",
       [](const fs::path& data) {
         WriteFile(data / "settings.json", SettingsText({{"gameData", 7}}));
       },
       {},
       "stored as a number",
       [](const Outcome& o) { KeepsTheRecordUnderItsOwnKey(o, engine::SettingValue(7)); }},
      {"RecordDuplicateKeys",
       [](const fs::path& data) {
         // Gives "gold":5, "gold": 6 inside the record.
         WriteFile(data / "settings.json", SettingsWithRecord(RecordWithGold("5, \"gold\": 6")));
       },
       {},
       "appears twice",
       [](const Outcome& o) { KeepsTheRecordUnderItsOwnKey(o, RecordWithGold("5, \"gold\": 6")); }},
      {"ReadOnlyFolder",
       [=](const fs::path& data) {
         WriteFile(data / "settings.json", saved);
         // The log is made beforehand and opened to all users: the child cannot create a file in
         // the read-only folder, but it can write to one that exists.
         WriteFile(data / "murkle-arena.log", "");
         fs::permissions(data / "murkle-arena.log", fs::perms::all);
         // Without the execute bit on the parent folder, the child could not reach the data folder
         // after giving up root.
         fs::permissions(data.parent_path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
         fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       DropRootRights, "Game not saved",
       [=](const Outcome& o) {
         EXPECT_EQ(engine::ReadWholeFile(o.data / "settings.json"), saved);
         EXPECT_EQ(o.log.find("Game saved"), std::string::npos);
       }},
      {"FullDisk", [=](const fs::path& data) { WriteFile(data / "settings.json", padded); }, ShrinkTheFileSizeLimit,
       "Game not saved",
       [=](const Outcome& o) {
         EXPECT_EQ(engine::ReadWholeFile(o.data / "settings.json"), padded);
         EXPECT_EQ(o.log.find("Game saved"), std::string::npos);
         // Needs the names sorted, which the test does before it calls this.
         EXPECT_EQ(o.names, (std::vector<std::string>{"murkle-arena.log", "settings.json"})) << "no temp file left";
       }},
  };
}

// The game from start to quit, in this (child) process; the exit code says whether the
// playground ran.
[[noreturn]] void PlayAndQuit(const fs::path& data) {
  // The alarm's signal ends a stuck child, and the parent then reports the signal instead of
  // waiting forever. The named pipe is the likely case: opening one to read blocks while nobody
  // writes.
  alarm(kHangSeconds);
  AppOptions options;
  options.dataDir = data;
  options.quietLog = true;
  {
    // The inner block destroys the session before the final _exit, which runs no destructors.
    GameSession session(options);
    session.RunUntilPlayground();
    for (int i = 0; i < kPlayedFrames; ++i) session.world().Step(1.0f / 60);
    // Read before Quit, while the game is still up.
    const bool playing = GameValues::values.get() != nullptr;
    session.Quit();
    if (!playing) _exit(3);
  }
  // Not exit: the child is a copy of the test program and would run its exit handlers and flush
  // its copied output buffers a second time.
  _exit(0);
}

class BadSaveFile : public ::testing::TestWithParam<BadSave> {};

TEST_P(BadSaveFile, TheGameStartsTheLogSaysWhyAndTheDataIsKept) {
  const BadSave& row = GetParam();
  TempFolder folder;
  const fs::path data = folder / "data";
  fs::create_directory(data);
  row.prepare(data);

  // A child process keeps a crash, a hang, the lost rights and the file size limit away from the
  // other tests.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (row.inChild) row.inChild();
    PlayAndQuit(data);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Only after the child has ended, or the game would no longer meet a read-only folder.
  fs::permissions(data, fs::perms::owner_all);  // so the folder can be cleaned up
  ASSERT_TRUE(WIFEXITED(status)) << "the game died of signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the playground did not start";

  // A missing log counts as empty text, so the search below fails with a message.
  Outcome outcome{data, engine::ReadWholeFile(data / "murkle-arena.log").value_or(""), {}};
  for (const auto& entry : fs::directory_iterator(data)) {
    outcome.names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no fixed order.
  std::sort(outcome.names.begin(), outcome.names.end());
  EXPECT_NE(outcome.log.find(row.logged), std::string::npos) << outcome.log;
  row.kept(outcome);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSaveFile, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
