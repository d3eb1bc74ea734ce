// Bad values under every stored key of the three side modes: a finished level neither
// stops the game nor counts past the ends of int, each bad value is held or set aside
// with a log line that names its key, and the rest of the save is kept.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/save_system.h"
#include "game/sidemodes/side_mode_keys.h"
#include "game/sidemodes/side_mode_record.h"

namespace {

// The rows are shared by the three modes, so they name a role, and KeyOf turns it into the key of
// the mode under test.
enum class Role { Levels, Wins, Losses, Rewarded };

struct BadModeValue {
  Role role;
  std::string entry;   // the stored entry's text in the settings file
  int after;           // the key's value after a won and a lost level 1
  bool logged = true;  // false for the top of int: in range, it only must not overflow
};

std::string_view KeyOf(const SideModeKeys& keys, Role role) {
  switch (role) {
    case Role::Levels:
      return keys.levelNumber;
    case Role::Wins:
      return keys.win;
    case Role::Losses:
      return keys.lose;
    case Role::Rewarded:
      return keys.rewardedLevel;
  }
  // Reached only with a value outside the enum. The switch has no default, which lets a compiler
  // warn when a new role is not handled.
  return {};
}

// Takes text, not an int, so that a row can hold numbers no int can, such as 2147483648 or -1e400.
std::string Int(const std::string& value) { return "{\"type\": \"int\", \"value\": " + value + "}"; }

constexpr int kMaxInt = 2147483647;

std::vector<BadModeValue> Rows() {
  const std::string asFloat = "{\"type\": \"float\", \"value\": 2.5}";
  const std::string asText = "{\"type\": \"string\", \"value\": \"7\"}";
  std::vector<BadModeValue> rows;
  // Two entries of another type and two numbers outside int. Each is set aside as if the key had
  // no value, so every role ends at 1, just like the keys that were never bad.
  for (const std::string& unreadable : {asFloat, asText, Int("2147483648"), Int("-1e400")}) {
    rows.push_back({Role::Levels, unreadable, 1});
    rows.push_back({Role::Wins, unreadable, 1});
    rows.push_back({Role::Losses, unreadable, 1});
    rows.push_back({Role::Rewarded, unreadable, 1});
  }
  // Already at the top of int: one more would overflow, so the value stays put and no log line is
  // expected.
  rows.push_back({Role::Levels, Int("2147483647"), kMaxInt, false});
  rows.push_back({Role::Levels, Int("-2147483648"), 1});
  rows.push_back({Role::Wins, Int("2147483647"), kMaxInt, false});
  // Negative counts fit an int but make no sense as counts. The -5 is held at 0 before the win is
  // added, which gives 1 and not -4.
  rows.push_back({Role::Wins, Int("-5"), 1});
  rows.push_back({Role::Losses, Int("2147483647"), kMaxInt, false});
  rows.push_back({Role::Losses, Int("-2147483648"), 1});
  rows.push_back({Role::Rewarded, Int("2147483647"), kMaxInt, false});
  rows.push_back({Role::Rewarded, Int("-3"), 1});
  return rows;
}

struct ModeAndValue {
  SideModeKeys keys;
  BadModeValue value;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ModeAndValue. A failing row then prints as its key and entry.
void PrintTo(const ModeAndValue& row, std::ostream* out) {
  *out << KeyOf(row.keys, row.value.role) << " = " << row.value.entry;
}

// Three modes times 24 rows (four unreadable entries for four roles, plus eight numbers) make 72
// tests.
std::vector<ModeAndValue> EveryModeAndValue() {
  std::vector<ModeAndValue> all;
  for (const SideModeKeys& keys : {kShadowTagKeys, kMarbleDashKeys, kInkPathKeys}) {
    for (const BadModeValue& value : Rows()) all.push_back({keys, value});
  }
  return all;
}

class BadSideModeValue : public ::testing::TestWithParam<ModeAndValue> {};

TEST_P(BadSideModeValue, IsHeldOrSetAsideWithALogLineAndTheRestIsKept) {
  const SideModeKeys& keys = GetParam().keys;
  const BadModeValue& row = GetParam().value;
  const std::string key(KeyOf(keys, row.role));
  GameData merge;
  merge.speedLevel = merge.monsterLevel = merge.incomeLevel = merge.level = 1;
  merge.currentBattle = merge.highestMonsterLevel = 1;
  merge.gold = 100;
  merge.reward = 1000;
  merge.monstersOnField = std::vector<int>(GameData::kPlatformCount, 0);
  std::string record;
  // The save is JSON held inside a string setting, so it is quoted and escaped once more before it
  // goes into the file.
  engine::AppendJsonString(record, engine::ToJson(merge));

  TempFolder folder;
  // The stream is a temporary: it is closed at the end of this statement, so the file is complete
  // before AttachFile reads it.
  std::ofstream(folder / "settings.json")
      << "{\"" << key << "\": " << row.entry << ",\n \"gameData\": {\"type\": \"string\", \"value\": " << record
      << "},\n \"unlock3\": " << Int("1") << "}\n";
  engine::World world;
  world.log().SetEcho(false);
  world.settings().AttachFile(folder / "settings.json", world.log());

  // One win and one loss of level 1 bring each key that held no bad value to 1, which the loop
  // over the other roles relies on.
  SideModeRecord::FinishLevel(world, keys, 1, true, 0.5f);
  SideModeRecord::FinishLevel(world, keys, 1, false, 0.5f);

  EXPECT_EQ(world.settings().GetInt(key, -1), row.after);
  bool named = false;
  // Either wording counts. The quotes, or "Setting " and the space after it, keep a longer key
  // that contains this one from matching.
  for (const auto& line : world.log().Lines())
    named = named || line.find("\"" + key + "\"") != std::string::npos ||
            line.find("Setting " + key + " ") != std::string::npos;
  EXPECT_EQ(named, row.logged) << "a log line names " << key << " exactly when it was bad";
  for (Role other : {Role::Levels, Role::Wins, Role::Losses, Role::Rewarded}) {
    if (other == row.role) continue;
    EXPECT_EQ(world.settings().GetInt(KeyOf(keys, other), -1), 1) << KeyOf(keys, other);
  }
  EXPECT_EQ(world.settings().GetInt("unlock3"), 1);
  const std::optional<GameData> saved = SaveSystem::LoadGame(world);
  ASSERT_TRUE(saved) << "the merge game is kept";
  EXPECT_EQ(saved->level, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, BadSideModeValue, ::testing::ValuesIn(EveryModeAndValue()));

}  // namespace
