// Bad values under every key of the save record, each given to the playground's central
// record: none stops the game, each is held to what play can reach or set aside with a
// log line that names it, and every other value of the save is kept as it was.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/json_record.h"
#include "engine/storage/json_text.h"
#include "game/core/game_data.h"
#include "game/core/playground_fixture.h"
#include "game/core/save_system.h"

namespace {

using core_test::Playground;

// A game well under way, as a save would hold it.
GameData Progress() {
  GameData record;
  record.speedLevel = 3;
  record.monsterLevel = 4;
  record.incomeLevel = 5;
  record.gold = 1234.5;
  record.nextEXP = 62500;
  record.currentEXP = 100;
  record.level = 4;
  record.reward = 18750;
  record.nextSpeedPrice = 120000;
  record.nextMonsterPrice = 1166400;
  record.nextIncomePrice = 4455000;
  record.currentBattle = 2;
  record.soundOn = true;
  record.newReward = 50;
  record.highestMonsterLevel = 6;
  record.monstersOnField = std::vector<int>{6, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5};
  record.timeToMiniGame = 120;
  record.mergeTimer = 10;
  record.speedTimer = 20;
  record.freespinTimer = 30;
  record.lastLogin = "12/17/2026 6:30:34 PM";
  return record;
}

// Member texts of a JSON object by key.
std::map<std::string, std::string> Members(const std::string& text) {
  std::map<std::string, std::string> members;
  for (const auto& member : engine::SplitJsonObject(text).members) {
    members[std::string(member.key.substr(1, member.key.size() - 2))] = std::string(member.value);
  }
  return members;
}

// The record's text with the value of `key` replaced by `value`, as a file could hold it.
std::string WithValue(const std::string& key, const std::string& value) {
  const std::string text = engine::ToJson(Progress());
  for (const auto& member : engine::SplitJsonObject(text).members) {
    if (member.key == "\"" + key + "\"") {
      const std::size_t at = static_cast<std::size_t>(member.value.data() - text.data());
      return text.substr(0, at) + value + text.substr(at + member.value.size());
    }
  }
  ADD_FAILURE() << "no key " << key;
  return text;
}

struct BadValue {
  std::string key;
  std::string stored;  // the value's text in the record
  std::string held;    // what the restored record holds instead
};

void PrintTo(const BadValue& row, std::ostream* out) { *out << row.key << " = " << row.stored; }

const std::string kMaxInt = "2147483647";
const std::string kMinInt = "-2147483648";
const std::string kPastInt = "2147483648";
const std::string kMostDouble = "1.7976931348623157e+308";
const std::string kMostFloat = "3.4028235e+38";

std::vector<BadValue> Rows() {
  return {
      {"speedLevel", kMaxInt, "40"},
      {"speedLevel", kMinInt, "1"},
      {"speedLevel", kPastInt, "1"},
      {"speedLevel", "\"3\"", "1"},
      {"monsterLevel", "41", "30"},
      {"monsterLevel", kMinInt, "1"},
      {"monsterLevel", "1e400", "1"},
      {"monsterLevel", "true", "1"},
      {"incomeLevel", kMaxInt, "40"},
      {"incomeLevel", "-5", "1"},
      {"incomeLevel", kPastInt, "1"},
      {"gold", "\"NaN\"", "0"},
      {"gold", "\"Infinity\"", kMostDouble},
      {"gold", "-1e18", "0"},
      {"gold", "1e400", "0"},
      {"gold", "\"lots\"", "0"},
      {"nextEXP", "\"NaN\"", "0"},
      {"nextEXP", "-1", "0"},
      {"nextEXP", "[1]", "0"},
      {"currentEXP", "-1e18", "0"},
      {"currentEXP", "\"Infinity\"", kMostDouble},
      {"currentEXP", "-1e400", "0"},
      {"level", kMaxInt, "53"},
      {"level", kMinInt, "1"},
      {"level", "2.5", "1"},
      {"level", "9223372036854775808", "1"},
      {"reward", "\"NaN\"", "0"},
      {"reward", "-3", "0"},
      {"reward", "{}", "0"},
      {"nextSpeedPrice", "-1", "0"},
      {"nextSpeedPrice", "\"NaN\"", "0"},
      {"nextMonsterPrice", "\"-Infinity\"", "0"},
      {"nextMonsterPrice", "null", "0"},
      {"nextIncomePrice", "-7", "0"},
      {"nextIncomePrice", "1e999", "0"},
      {"currentBattle", kMinInt, "1"},
      {"currentBattle", "0", "1"},
      {"currentBattle", kPastInt, "1"},
      {"currentBattle", "\"2\"", "1"},
      {"soundOn", "3", "false"},
      {"soundOn", "\"yes\"", "false"},
      {"newReward", "\"NaN\"", "0"},
      {"newReward", "-1e18", "0"},
      {"newReward", "1e400", "0"},
      {"highestMonsterLevel", "41", "30"},
      {"highestMonsterLevel", "-7", "1"},
      {"highestMonsterLevel", "1e400", "1"},
      {"monstersOnField", "[41,0,3,0,0,0,0,2,0,0,0,0,0,0,0,5]", "[30,0,3,0,0,0,0,2,0,0,0,0,0,0,0,5]"},
      {"monstersOnField", "[-2,0,3,0,0,0,0,2,0,0,0,0,0,0,0,5]", "[-1,0,3,0,0,0,0,2,0,0,0,0,0,0,0,5]"},
      {"monstersOnField", "[6,0,3,0,0,0,0,2,0,0,0,0,0,0,0,2147483648]", "[6,0,3,0,0,0,0,2,0,0,0,0,0,0,0,0]"},
      {"monstersOnField", "[6,0,\"3\",0,0,0,0,2,0,0,0,0,0,0,0,5]", "[6,0,0,0,0,0,0,2,0,0,0,0,0,0,0,5]"},
      {"monstersOnField", "\"lots\"", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
      {"timeToMiniGame", "\"NaN\"", "-" + kMostFloat},
      {"timeToMiniGame", "1e9", "600"},
      {"timeToMiniGame", "3.5e38", "0"},
      {"mergeTimer", "-5", "0"},
      {"mergeTimer", "\"Infinity\"", kMostFloat},
      {"mergeTimer", "3.5e38", "0"},
      {"speedTimer", "\"NaN\"", "0"},
      {"speedTimer", "-1e400", "0"},
      {"freespinTimer", "-1", "0"},
      {"freespinTimer", "\"NaN\"", "0"},
      {"freespinTimer", "[]", "0"},
      {"lastLogin", "5", "\"\""},
      {"lastLogin", "[\"12/17/2026 6:30:34 PM\"]", "\"\""},
  };
}

// Whether a log line speaks of `key` itself (not of a longer name that ends with it).
bool LoggedAbout(engine::World& world, const std::string& key) {
  const std::regex named("(^|[ (])" + key + "( = |: |\\[)");
  for (const auto& line : world.log().Lines()) {
    if (std::regex_search(line, named)) return true;
  }
  return false;
}

class BadSavedValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadSavedValue, IsHeldOrSetAsideWithALogLineAndTheRestIsKept) {
  const BadValue& row = GetParam();
  const std::string stored = WithValue(row.key, row.stored);
  Playground scene;
  scene.world.settings().SetString("gameData", stored);
  scene.world.settings().SetInt("unlock2", 1);
  scene.Build();
  for (int frame = 0; frame < 3; ++frame) scene.world.Step(core_test::kStep);

  ASSERT_TRUE(scene.values->gameData) << "the saved game goes on";
  EXPECT_EQ(scene.field->firstPlays, 0);
  EXPECT_TRUE(LoggedAbout(scene.world, row.key)) << "no log line names " << row.key;

  const auto restored = Members(engine::ToJson(*scene.values->gameData));
  const auto original = Members(engine::ToJson(Progress()));
  EXPECT_EQ(restored.at(row.key), row.held);
  for (const auto& [key, value] : original) {
    if (key != row.key) {
      EXPECT_EQ(restored.at(key), value) << key << " was not kept";
    }
  }
  EXPECT_EQ(scene.world.settings().GetInt("unlock2"), 1);

  // The mended record is stored, so the next reader meets no fault; a text that could
  // not be read whole is also kept as it was.
  const std::string kept = scene.world.settings().GetString("gameData");
  EXPECT_EQ(Members(kept).at(row.key), row.held);
  scene.world.log().Clear();
  ASSERT_TRUE(SaveSystem::LoadGame(scene.world, 30));
  EXPECT_TRUE(scene.world.log().Lines().empty()) << scene.world.log().Lines().front();
  bool keptAside = false;
  for (const auto& [key, value] : scene.world.settings().values()) {
    if (key.starts_with("gameData.unreadable-")) keptAside = std::get<std::string>(value) == stored;
  }
  GameData probe;
  const bool readable = engine::FromJson(stored, probe);
  EXPECT_EQ(keptAside, !readable) << "kept aside exactly when some of it could not be read";
}

INSTANTIATE_TEST_SUITE_P(Record, BadSavedValue, ::testing::ValuesIn(Rows()));

struct FieldNames {
  std::set<std::string> names;
  template <class Field>
  void operator()(std::string_view key, Field&) {
    names.emplace(key);
  }
};

// Every field of the record has its rows above.
TEST(BadSavedValue, EveryKeyOfTheRecordIsInTheTable) {
  FieldNames fields;
  GameData record;
  record.VisitFields(fields);
  std::set<std::string> tabled;
  for (const BadValue& row : Rows()) tabled.insert(row.key);
  EXPECT_EQ(tabled, fields.names);
}

}  // namespace
