/*
 * Checks the settings store from typed values in memory to what survives on disk. Many file tests
 * follow one path: put a settings.json in a temp folder, attach it, look at the values, the folder
 * and the log, then attach a second Settings to see what the next start would read. Content that
 * can't be read is expected beside the file under its own name, while good entries stay in use.
 * Several checks pick folder names by index, so they depend on Names() being sorted.
 */
#include "engine/storage/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "tests/engine/kill_at_random_moment.h"
#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

// Expected complaints stay off the test output, while Lines() still holds them for the checks.
Log QuietLog() {
  Log log;
  log.SetEcho(false);
  return log;
}

TEST(Settings, ReadsBackEachTypeAndDefaultsForMissingKeys) {
  Settings settings;
  settings.SetInt("wave", 12);
  settings.SetFloat("volume", 0.8f);
  settings.SetString("name", "Murkle");
  EXPECT_EQ(settings.GetInt("wave"), 12);
  // An exact comparison works because no file is attached: the float never passes through text.
  EXPECT_EQ(settings.GetFloat("volume"), 0.8f);
  EXPECT_EQ(settings.GetString("name"), "Murkle");
  EXPECT_EQ(settings.GetInt("missing"), 0);
  EXPECT_EQ(settings.GetInt("missing", 5), 5);
  EXPECT_EQ(settings.GetFloat("missing"), 0.0f);
  EXPECT_EQ(settings.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(settings.GetString("missing"), "");
  EXPECT_EQ(settings.GetString("missing", "fallback"), "fallback");
}

// Reading a key as another type gives the fallback and not a conversion, and setting it replaces
// both value and type. The fallbacks differ from 0 and the empty string, so a converted or default
// value can't pass for them.
TEST(Settings, AKeyHoldsOneTypeAtATime) {
  Settings settings;
  settings.SetInt("key", 3);
  EXPECT_EQ(settings.GetFloat("key", -1.0f), -1.0f);
  EXPECT_EQ(settings.GetString("key", "none"), "none");

  settings.SetString("key", "text");
  EXPECT_TRUE(settings.HasKey("key"));
  EXPECT_EQ(settings.GetInt("key", -1), -1);
  EXPECT_EQ(settings.GetString("key"), "text");

  settings.SetFloat("key", 2.5f);
  EXPECT_EQ(settings.GetString("key", "none"), "none");
  EXPECT_EQ(settings.GetFloat("key"), 2.5f);
}

TEST(Settings, DeleteKeyAndDeleteAllForget) {
  Settings settings;
  settings.SetInt("a", 1);
  settings.SetInt("b", 2);
  settings.DeleteKey("a");
  // Deleting a key that is absent does nothing and must not disturb the others.
  settings.DeleteKey("never set");
  EXPECT_FALSE(settings.HasKey("a"));
  EXPECT_EQ(settings.GetInt("a", -1), -1);
  EXPECT_TRUE(settings.HasKey("b"));
  settings.DeleteAll();
  EXPECT_FALSE(settings.HasKey("b"));
}

TEST(Settings, SaveWithoutAFileKeepsValuesInMemory) {
  Settings settings;
  settings.SetInt("wave", 4);
  // With no file attached there is nothing that can fail, so callers may save without asking
  // whether a file exists.
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(settings.GetInt("wave"), 4);
}

TEST(Settings, MissingFileStartsEmptyAndQuietly) {
  TempFolder folder;
  Log log = QuietLog();
  Settings settings;
  // Attaching replaces what is in memory, even when the file is missing. Values therefore have to
  // be set after AttachFile, or they are lost.
  settings.SetInt("before attach", 1);
  settings.AttachFile(folder / "settings.json", log);
  EXPECT_FALSE(settings.HasKey("before attach"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(folder.Names().empty()) << "nothing is written before Save";
}

TEST(Settings, SavedValuesReadBackBitForBit) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  // These are the values that text handles worst: the sign of zero, a fraction with no exact
  // binary form, both ends of the range, the smallest subnormal and the infinities, which JSON has
  // no number for.
  const float floats[] = {0.1f,
                          -0.0f,
                          1.0f / 3.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  // Holds the characters JSON must escape, a control character among them, and one that takes
  // several bytes in UTF-8.
  const std::string text = "quote \" backslash \\ newline \n tab \t \u221E \x01";
  Log log = QuietLog();
  {
    Settings settings;
    settings.AttachFile(file, log);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
      settings.SetFloat("float" + std::to_string(i), floats[i]);
    }
    settings.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    settings.SetInt("lowest", std::numeric_limits<int>::min());
    settings.SetInt("highest", std::numeric_limits<int>::max());
    settings.SetString("text", text);
    settings.SetString("empty", "");
    ASSERT_TRUE(settings.Save());
  }
  Settings reloaded;
  reloaded.AttachFile(file, log);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // The bits are compared because -0.0f == 0.0f is true, so a lost sign would slip past a plain
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.GetFloat("float" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  // NaN is unequal even to itself, so it is kept out of the array and checked by kind, not by
  // bits.
  EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
  EXPECT_EQ(reloaded.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(reloaded.GetInt("highest"), std::numeric_limits<int>::max());
  EXPECT_EQ(reloaded.GetString("text"), text);
  EXPECT_TRUE(reloaded.HasKey("empty"));
  // The fallback is not empty, so a stored empty string can be told from a missing key.
  EXPECT_EQ(reloaded.GetString("empty", "not empty"), "");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, FileIsReadableJsonWithFloatsInTheirShortestText) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);
  settings.SetFloat("volume", 0.1f);
  ASSERT_TRUE(settings.Save());
  const auto text = ReadWholeFile(file);
  ASSERT_TRUE(text);
  const auto json = nlohmann::json::parse(*text);
  EXPECT_EQ(json["volume"]["type"], "float");
  // Widened to double, 0.1f prints as 0.10000000149011612. Including the closing brace in the
  // search makes sure the short text is the whole number and not the start of a longer one.
  EXPECT_NE(text->find("0.1}"), std::string::npos) << *text;
}

class SettingsUnreadableFile : public testing::TestWithParam<std::string> {};

TEST_P(SettingsUnreadableFile, IsKeptAsideAndTheStoreStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is attached. The other tests that write files this way rely on the same thing.
  std::ofstream(file, std::ios::binary) << GetParam();
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  EXPECT_FALSE(settings.HasKey("volume"));
  const auto names = folder.Names();
  // One name means the file was moved and not copied: no settings.json exists again until the Save
  // below.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("settings.json.unreadable-")) << names[0];
  EXPECT_EQ(ReadWholeFile(folder / names[0]), GetParam()) << "kept byte for byte";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find((folder / names[0]).string()), std::string::npos) << log.Lines()[0];

  settings.SetInt("wave", 2);
  ASSERT_TRUE(settings.Save());
  Settings reloaded;
  reloaded.AttachFile(file, log);
  EXPECT_EQ(reloaded.GetInt("wave"), 2);
}

// "[1, 2]" and "\"wave\"" are valid JSON but not objects, so parsing alone is not enough to accept
// a file. The last row passes its length of 9 because it holds a zero byte, at which a plain C
// string would end.
INSTANTIATE_TEST_SUITE_P(Files, SettingsUnreadableFile,
                         testing::Values("", "not json", "[1, 2]", "\"wave\"", std::string("{\"wave\"\0\xff", 9)));

// An entry that can't be read beside one that can, and what must show in the log.
struct UnreadableEntry {
  std::string text;
  std::string why;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// row with 200000 brackets would be printed in full.
void PrintTo(const UnreadableEntry& entry, std::ostream* out) { *out << Shortened(entry.text, 60); }

class SettingsUnreadableEntry : public testing::TestWithParam<UnreadableEntry> {};

TEST_P(SettingsUnreadableEntry, IsKeptAsideAloneAndTheRestIsRead) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  const std::string kept = "\"gameData\": {\"type\": \"string\", \"value\": \"{\\\"level\\\":4}\"}";
  // The bad entry comes first and two good ones follow, so reading has to find where the bad one
  // ends and carry on. The entry in the middle has braces and escaped quotes inside its string,
  // which must not be taken for structure.
  std::ofstream(file, std::ios::binary) << "{\n  " << GetParam().text << ",\n  " << kept
                                        << ",\n  \"zz\": {\"type\": \"int\", \"value\": 9}\n}\n";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  EXPECT_EQ(settings.GetString("gameData"), "{\"level\":4}");
  EXPECT_EQ(settings.GetInt("zz"), 9);
  const auto names = folder.Names();
  // "settings.json" is a prefix of the other name and sorts before it, so index 1 is the file kept
  // aside.
  ASSERT_EQ(names.size(), 2u);
  ASSERT_TRUE(names[1].starts_with("settings.json.unreadable-")) << names[1];
  EXPECT_EQ(ReadWholeFile(folder / names[1]), "{\n  " + GetParam().text + "\n}\n")
      << "the entry kept byte for byte, and only that one";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find((folder / names[1]).string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(GetParam().why), std::string::npos) << log.Lines()[0];

  // The file no longer holds the entry, so the next start reads it quietly.
  Log later = QuietLog();
  Settings reloaded;
  reloaded.AttachFile(file, later);
  EXPECT_EQ(reloaded.GetString("gameData"), "{\"level\":4}");
  EXPECT_EQ(reloaded.GetInt("zz"), 9);
  EXPECT_TRUE(later.Lines().empty());
  EXPECT_EQ(folder.Names().size(), 2u);
}

// The number rows fail at different steps. 1e400 does not even fit a double, so it is an overflow
// while parsing. 1e300 fits a double but not a float, whose largest value is about 3.4e38, and
// 3000000000 is above 2147483647, the largest 32-bit int, so both are refused by type. 01 is not
// JSON at all, since a number may not start with an extra zero. Where the key itself is broken,
// the log can't name it and says so instead.
INSTANTIATE_TEST_SUITE_P(
    Entries, SettingsUnreadableEntry,
    testing::Values(UnreadableEntry{"\"PlayTime\": {\"type\": \"float\", \"value\": 1e400}", "number overflow"},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": -1e309}", "number overflow"},
                    UnreadableEntry{"\"wave\": 3", "\"wave\""},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\"}", "known type"},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": \"3\"}", "known type"},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": 2.5}", "known type"},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": 3000000000}", "known type"},
                    UnreadableEntry{"\"wave\": {\"type\": \"float\", \"value\": 1e300}", "known type"},
                    UnreadableEntry{"\"wave\": {\"type\": \"double\", \"value\": 1}", "known type"},
                    UnreadableEntry{"\"bad\": null", "\"bad\""},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": 1, \"value\": 2}", "appears twice"},
                    UnreadableEntry{"\"wave\": {\"type\": \"int\", \"value\": 01}", "\"wave\""},
                    UnreadableEntry{"\"bad\\q\": {\"type\": \"int\", \"value\": 1}", "key can't be read"},
                    // Nested far deeper than any settings file.
                    UnreadableEntry{"\"wave\": " + std::string(100000, '[') + std::string(100000, ']'),
                                    "nested deeper than"}));

TEST(Settings, AKeyNamedTwiceIsKeptAsideInBothPlaces) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  const std::string first = "\"wave\": {\"type\": \"int\", \"value\": 1}";
  const std::string second = "\"wave\": {\"type\": \"string\", \"value\": \"2\"}";
  std::ofstream(file) << "{" << first << ", \"ok\": {\"type\": \"int\", \"value\": 5}, " << second << "}";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  EXPECT_FALSE(settings.HasKey("wave")) << "which of the two was meant is unknown";
  EXPECT_EQ(settings.GetInt("ok"), 5);
  const auto names = folder.Names();
  ASSERT_EQ(names.size(), 2u);
  // Both entries are kept, in file order, although a good one stood between them. Neither the
  // first nor the last wins.
  EXPECT_EQ(ReadWholeFile(folder / names[1]), "{\n  " + first + ",\n  " + second + "\n}\n");
}

TEST(Settings, ABrokenFileKeepsWhatCameBeforeTheBreak) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  // The text stops in the middle of the second entry, after a complete first one. The end of a
  // broken entry can't be found, so here the whole file is kept aside, not a single entry.
  const std::string text = "{\"gameData\": {\"type\": \"string\", \"value\": \"{}\"}, \"wave\": {\"type\": ";
  std::ofstream(file) << text;
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  EXPECT_EQ(settings.GetString("gameData", "none"), "{}");
  const auto names = folder.Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(ReadWholeFile(folder / names[1]), text) << "the whole file kept byte for byte";
  Settings reloaded;
  reloaded.AttachFile(file, log);
  EXPECT_EQ(reloaded.GetString("gameData", "none"), "{}") << "written back at once";
}

// A file over the size limit is kept aside whole, and what fits within the limit is
// still read from it.
TEST(Settings, AnOversizedFileIsKeptAsideAndWhatFitsIsRead) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  // The padding value alone is as long as the limit, so its entry can't fit. The entry after it is
  // still read, so what counts is the size of what is taken and not the position in the file.
  const std::string text =
      "{\"gameData\": {\"type\": \"string\", \"value\": \"{\\\"level\\\":4}\"},\n"
      "\"padding\": {\"type\": \"string\", \"value\": \"" +
      std::string(Settings::kMaxFileBytes, 'p') +
      "\"},\n"
      "\"zz\": {\"type\": \"int\", \"value\": 9}}\n";
  std::ofstream(file, std::ios::binary) << text;
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  EXPECT_EQ(settings.GetString("gameData"), "{\"level\":4}");
  EXPECT_EQ(settings.GetInt("zz"), 9);
  EXPECT_FALSE(settings.HasKey("padding")) << "past the limit";
  const auto names = folder.Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(ReadWholeFile(folder / names[1]), text) << "the whole file kept byte for byte";
  ASSERT_EQ(log.Lines().size(), 1u);
  // 16777216 is 16 * 1024 * 1024. The number is spelled out here, so a change to kMaxFileBytes has
  // to be made in this text too.
  EXPECT_NE(log.Lines()[0].find("larger than 16777216 bytes; 1 entries past that"), std::string::npos)
      << log.Lines()[0];

  Log later = QuietLog();
  Settings reloaded;
  reloaded.AttachFile(file, later);
  EXPECT_EQ(reloaded.GetString("gameData"), "{\"level\":4}") << "written back at once";
  EXPECT_EQ(reloaded.GetInt("zz"), 9);
  EXPECT_TRUE(later.Lines().empty());
}

TEST(Settings, AFifoInPlaceOfTheFileIsKeptAsideWithoutWaitingForAWriter) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  // Opening a FIFO for reading normally blocks until something opens it for writing, so the kind
  // of file has to be checked without such an open.
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);  // would block for ever reading a FIFO

  const auto names = folder.Names();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("settings.json.unreadable-")) << names[0];
  // It is still a FIFO, so it was renamed; a copy of its contents would have been a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(folder / names[0]));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("not a regular file"), std::string::npos) << log.Lines()[0];
  settings.SetInt("wave", 2);
  EXPECT_TRUE(settings.Save());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// The pid of a process that has exited.
pid_t GonePid() {
  // The child leaves through _exit, which skips exit handlers and the flushing of stdio buffers
  // copied from the test. The waitpid matters as well: until it is reaped, an exited child still
  // holds its pid and would look alive.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(Settings, TempFilesOfKilledSavesAreRemovedAtStartAndOthersKept) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  const std::string gone = "settings.json.tmp-" + std::to_string(GonePid()) + "-0";
  // This name carries the pid of the running test, yet it must be removed too: no save has been
  // made here, so the file can't belong to one under way.
  const std::string own = "settings.json.tmp-" + std::to_string(getpid()) + "-7";
  // Still running: pid 1 always is. And names that are not our temp files.
  const std::vector<std::string> kept{"other.json.tmp-" + std::to_string(GonePid()) + "-0", "settings.json.tmp-1-0",
                                      "settings.json.tmp-x-0", "settings.json.unreadable-20261217-183034"};
  for (const auto& name : kept) std::ofstream(folder / name) << "x";
  std::ofstream(folder / gone) << "torn";
  std::ofstream(folder / own) << "torn";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);

  // The two removed names are missing from this list, and so is settings.json, because attaching
  // does not create it. Sorting matches the order of Names().
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Removed 2 temp file"), std::string::npos) << log.Lines()[0];
}

TEST(Settings, SaveWritesOnlyWhenTheTextChanged) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(file, log);
  EXPECT_TRUE(settings.HasUnsavedChanges()) << "no file yet";
  settings.SetInt("wave", 1);
  ASSERT_TRUE(settings.Save());
  EXPECT_FALSE(settings.HasUnsavedChanges());

  // A file changed behind the store's back stays as it is while nothing changes.
  std::ofstream(file) << "edited by hand";
  // Setting the same value again does not count as a change: the text that would be written is
  // compared, not whether a setter was called.
  settings.SetInt("wave", 1);
  EXPECT_FALSE(settings.HasUnsavedChanges());
  EXPECT_TRUE(settings.Save());
  // The hand edit survives, which shows that Save returned true without touching the file.
  EXPECT_EQ(ReadWholeFile(file), "edited by hand");

  settings.SetInt("wave", 2);
  EXPECT_TRUE(settings.HasUnsavedChanges());
  ASSERT_TRUE(settings.Save());
  Settings reloaded;
  reloaded.AttachFile(file, log);
  EXPECT_EQ(reloaded.GetInt("wave"), 2);
  // This holds only if encoding the values just read gives the same text as the file, so the
  // encoding has to be stable.
  EXPECT_FALSE(reloaded.HasUnsavedChanges()) << "the text just read is on disk";
}

TEST(Settings, MoveKeyKeepsTheValueAndItsType) {
  Settings settings;
  settings.SetInt("record", 7);
  EXPECT_TRUE(settings.MoveKey("record", "record.kept"));
  EXPECT_FALSE(settings.HasKey("record"));
  EXPECT_EQ(settings.GetInt("record.kept", -1), 7);
  // The key has already moved away, so there is nothing to move: the call reports false and must
  // not create the target.
  EXPECT_FALSE(settings.MoveKey("record", "elsewhere"));
  EXPECT_FALSE(settings.HasKey("elsewhere"));
}

TEST(Settings, EachUnreadableFileGetsItsOwnPlaceAside) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  Log log = QuietLog();
  // The rounds run back to back, so a name made from the clock alone could repeat and replace a
  // file kept earlier. Each round uses a new Settings, like a separate start.
  for (const char* contents : {"first broken", "second broken", "third broken"}) {
    std::ofstream(file) << contents;
    Settings settings;
    settings.AttachFile(file, log);
  }
  std::vector<std::string> kept;
  for (const auto& name : folder.Names()) kept.push_back(*ReadWholeFile(folder / name));
  // The order of the names need not be the order in which the files were made, so the contents are
  // sorted before comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken", "second broken", "third broken"}));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Settings, FailedSaveLogsAndKeepsTheValues) {
  TempFolder folder;
  const auto gone = folder / "gone";
  std::filesystem::create_directory(gone);
  Log log = QuietLog();
  Settings settings;
  settings.AttachFile(gone / "settings.json", log);
  settings.SetInt("wave", 9);
  std::filesystem::remove(gone);

  EXPECT_FALSE(settings.Save());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(settings.GetInt("wave"), 9);

  std::filesystem::create_directory(gone);
  // Nothing was set since the failure, yet this save must write: a failed save may not mark its
  // text as stored. The attached path is still in use, so no second AttachFile is needed.
  EXPECT_TRUE(settings.Save());
  Settings reloaded;
  reloaded.AttachFile(gone / "settings.json", log);
  EXPECT_EQ(reloaded.GetInt("wave"), 9);
}

// A save killed at a random moment leaves a settings file that still reads,
// holding the old or the new value.
TEST(Settings, SaveKilledMidWriteLeavesTheOldOrTheNewValue) {
  TempFolder folder;
  const auto file = folder / "settings.json";
  Log log = QuietLog();
  // The fixed seed gives the same random draws in each run, though the timing of the saves still
  // varies.
  std::mt19937 random(1234);
  // Small enough that writing and syncing, not encoding, takes most of a save.
  constexpr std::size_t kValueSize = 16 * 1024;
  for (int round = 0; round < 40; ++round) {
    // Old values use the letters a to m and new ones n to z, so the two never match within a
    // round. Round 14 gives 'b' and 'o', for example. The old value also differs from both values
    // of the round before, so the save timed below always has something to write.
    const std::string oldValue(kValueSize, static_cast<char>('a' + round % 13));
    const std::string newValue(kValueSize, static_cast<char>('n' + round % 13));
    Settings settings;
    settings.AttachFile(file, log);
    settings.SetString("blob", oldValue);
    bool saved = false;
    const auto saveTime = Duration([&] { saved = settings.Save(); });
    ASSERT_TRUE(saved);
    settings.SetString("blob", newValue);

    // Twice the time just measured leaves room for the kill to come early, during the write or
    // after it has finished.
    RunAndKillAtRandomMoment([&] { settings.Save(); }, 2 * saveTime, random);

    // Attaching clears away what the killed save left behind, so it has to come before the check
    // of the folder.
    Settings reloaded;
    reloaded.AttachFile(file, log);
    // The only thing worth a log line is a temp file the kill left, now gone.
    for (const auto& line : log.Lines()) ASSERT_TRUE(line.starts_with("Removed 1 temp file")) << line;
    // The log is shared by all rounds; clearing it keeps a line from being judged again in the
    // next one.
    log.Clear();
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"}) << "round " << round;
    const std::string found = reloaded.GetString("blob");
    // The whole value is compared, so a shortened text or a mix of both letters would fail.
    EXPECT_TRUE(found == oldValue || found == newValue) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
