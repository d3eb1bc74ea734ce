/*
 * Drives saving, loading, deleting and frame-by-frame reading of the game record, a JSON text
 * stored in the world's settings under "gameData". SaveGame gathers it from the central record,
 * the collection, the spawner and the boost timers, and LoadGame turns the text back into a
 * GameData. Tests that care about the disk attach a settings file in a temporary folder and open
 * it again from a second world, which can know only what was written; the others stay in memory. A
 * record that cannot be read is moved to a key of its own, and the game starts anew.
 */
#include "game/core/save_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_data.h"
#include "playground_fixture.h"

namespace {

using core_test::Logged;
using core_test::Playground;

// Comparing bit patterns is stricter than ==, which takes 0 and -0 for equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// A central record, collection, spawner and boost timers holding values that only
// survive a save exactly when every digit does.
struct SavedScene {
  SavedScene() {
    world.log().SetEcho(false);
    engine::GameObject& manager = world.CreateObject("GameManager");
    values = &manager.AddComponent<GameValues>();
    collection = &manager.AddComponent<core_test::RecordingCollection>();
    field = &manager.AddComponent<core_test::RecordingField>();
    boosts = &world.CreateObject("AutoMerge").AddComponent<core_test::StandInBoosts>();

    values->speedLevel = 7;
    values->monsterLevel = 11;
    values->incomeLevel = 13;
    // One third of 1e12 has no finite binary form, so it comes back exactly only if enough digits
    // are written, up to 17 for a double.
    values->gold = 1e12 / 3;
    values->nextEXP = 0.1;
    // One step above 2.5: written with 15 digits it would come back as plain 2.5.
    values->currentEXP = std::nextafter(2.5, 3.0);
    values->level = 9;
    values->reward = 1e300;
    values->nextSpeedPrice = 30000 * 3.141592653589793;
    // The smallest positive double, which a reader that drops subnormal numbers would turn into 0.
    values->nextMonsterPrice = std::numeric_limits<double>::denorm_min();
    values->nextIncomePrice = 123456789.123;
    values->currentBattle = 4;
    values->soundOn = true;
    values->newReward = 0.7;
    values->timeToMiniGame = 0.1f;
    // The largest float below 120, which rounding to a few digits would turn into 120.
    values->freespinTimer = std::nextafter(120.0f, 0.0f);
    collection->highestMonsterLevel = 12;
    // The positions are out of order on purpose: the saved list goes by platform index, not by the
    // order in which they are listed here.
    field->occupiedPositions = {3, 0, 15};
    field->levels = {{0, 2}, {3, 5}};  // 15 is listed but has no platform
    boosts->mergeTimer = 1e-7f;
    boosts->speedTimer = 12.345f;
  }

  engine::World world;
  // These point at components living in the world above and are good only as long as it is.
  GameValues* values;
  core_test::RecordingCollection* collection;
  core_test::RecordingField* field;
  core_test::StandInBoosts* boosts;
};

TEST(SaveSystem, SavedRecordReadInAFreshWorldRestoresEveryFieldBitForBit) {
  TempFolder folder;
  SavedScene scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  // The boost timers are not handed over, yet their values are expected in the record: SaveGame
  // has to find them itself.
  SaveSystem::SaveGame(*scene.values, scene.collection, scene.field);
  EXPECT_TRUE(Logged(scene.world, "Game saved"));

  // A second world on the same file shares no memory with the first, so each value below has been
  // through the text on disk.
  engine::World fresh;
  fresh.log().SetEcho(false);
  fresh.settings().AttachFile(folder / "settings.json", fresh.log());
  const std::optional<GameData> loaded = SaveSystem::LoadGame(fresh);
  ASSERT_TRUE(loaded);

  const GameValues& v = *scene.values;
  EXPECT_EQ(loaded->speedLevel, 7);
  EXPECT_EQ(loaded->monsterLevel, 11);
  EXPECT_EQ(loaded->incomeLevel, 13);
  EXPECT_EQ(Bits(loaded->gold), Bits(v.gold));
  EXPECT_EQ(Bits(loaded->nextEXP), Bits(v.nextEXP));
  EXPECT_EQ(Bits(loaded->currentEXP), Bits(v.currentEXP));
  EXPECT_EQ(loaded->level, 9);
  EXPECT_EQ(Bits(loaded->reward), Bits(v.reward));
  EXPECT_EQ(Bits(loaded->nextSpeedPrice), Bits(v.nextSpeedPrice));
  EXPECT_EQ(Bits(loaded->nextMonsterPrice), Bits(v.nextMonsterPrice));
  EXPECT_EQ(Bits(loaded->nextIncomePrice), Bits(v.nextIncomePrice));
  EXPECT_EQ(loaded->currentBattle, 4);
  EXPECT_TRUE(loaded->soundOn);
  EXPECT_EQ(Bits(loaded->newReward), Bits(v.newReward));
  EXPECT_EQ(loaded->highestMonsterLevel, 12);
  // Index 0 holds level 2 and index 3 level 5. Index 15 is occupied, but the spawner answers -1
  // for it, and that -1 is stored as it is. The remaining entries stay 0.
  EXPECT_EQ(loaded->monstersOnField, (std::vector<int>{2, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}));
  EXPECT_EQ(Bits(loaded->timeToMiniGame), Bits(v.timeToMiniGame));
  EXPECT_EQ(Bits(loaded->mergeTimer), Bits(1e-7f));
  EXPECT_EQ(Bits(loaded->speedTimer), Bits(12.345f));
  EXPECT_EQ(Bits(loaded->freespinTimer), Bits(v.freespinTimer));

  // The time stamp is the moment of saving in the locale's date-time text.
  const auto stamp = engine::Locale::Current().ParseGeneral(loaded->lastLogin);
  ASSERT_TRUE(stamp) << loaded->lastLogin;
  // Five seconds leave room for a slow run between saving and this check.
  EXPECT_LE(std::abs(engine::SecondsBetween(*stamp, engine::DateTime::Now())), 5);
}

TEST(SaveSystem, StoredTextHasTheTwentyOneKeysInRecordOrder) {
  SavedScene scene;
  SaveSystem::SaveGame(*scene.values, scene.collection, scene.field);
  // The ordered variant keeps the keys as they stand in the text; the plain one sorts them by name
  // and would hide a change of order.
  const auto json = nlohmann::ordered_json::parse(scene.world.settings().GetString("gameData"));
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  const std::vector<std::string> expected{
      "speedLevel",      "monsterLevel",   "incomeLevel", "gold",           "nextEXP",
      "currentEXP",      "level",          "reward",      "nextSpeedPrice", "nextMonsterPrice",
      "nextIncomePrice", "currentBattle",  "soundOn",     "newReward",      "highestMonsterLevel",
      "monstersOnField", "timeToMiniGame", "mergeTimer",  "speedTimer",     "freespinTimer",
      "lastLogin"};
  EXPECT_EQ(keys, expected);
  // A flag written as 0 or 1 would still parse, so the JSON type is checked as well.
  EXPECT_TRUE(json["soundOn"].is_boolean());
  EXPECT_TRUE(json["lastLogin"].is_string());
}

TEST(SaveSystem, EmptyFieldWritesSixteenZeros) {
  SavedScene scene;
  scene.field->occupiedPositions.clear();
  SaveSystem::SaveGame(*scene.values, scene.collection, scene.field);
  // No file is attached here: the record is read back from the settings in memory.
  const auto loaded = SaveSystem::LoadGame(scene.world);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->monstersOnField, std::vector<int>(16, 0));
}

TEST(SaveSystem, LoadWithoutRecordLogsNotFound) {
  engine::World world;
  world.log().SetEcho(false);
  EXPECT_FALSE(SaveSystem::LoadGame(world));
  EXPECT_TRUE(Logged(world, "Game data not found"));
}

TEST(SaveSystem, DeleteRemovesTheRecordAndLogsOnce) {
  TempFolder folder;
  SavedScene scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  SaveSystem::SaveGame(*scene.values, scene.collection, scene.field);

  SaveSystem::DeleteGame(scene.world);
  EXPECT_FALSE(scene.world.settings().HasKey("gameData"));
  EXPECT_TRUE(Logged(scene.world, "Game data deleted"));

  engine::World fresh;  // the deletion reached the disk
  fresh.log().SetEcho(false);
  fresh.settings().AttachFile(folder / "settings.json", fresh.log());
  EXPECT_FALSE(fresh.settings().HasKey("gameData"));
}

TEST(SaveSystem, DeleteWithNothingStoredWritesNoLogLine) {
  engine::World world;
  world.log().SetEcho(false);
  // The unrelated key must survive, and the empty log shows that deleting nothing is not reported
  // as a deletion.
  world.settings().SetString("PlayTime.note", "unrelated");
  SaveSystem::DeleteGame(world);
  EXPECT_TRUE(world.log().Lines().empty());
  EXPECT_TRUE(world.settings().HasKey("PlayTime.note"));
}

// Texts a damaged or hand-edited settings file could hold under "gameData".
std::string CompleteRecordExcept(const std::string& key, const std::string& value) {
  // Begins with a record that loads, as the readable-record test shows, so the one key changed is
  // the only possible cause of a refusal.
  GameData record;
  record.speedLevel = record.monsterLevel = record.incomeLevel = record.level = 1;
  record.currentBattle = record.highestMonsterLevel = 1;
  record.monstersOnField = std::vector<int>(16, 0);
  auto json = nlohmann::ordered_json::parse(engine::ToJson(record));
  // An empty value removes the key. Any other value is parsed as JSON, so "null" becomes a JSON
  // null and "42.5" a number, not a string.
  if (value.empty()) {
    json.erase(key);
  } else {
    json[key] = nlohmann::ordered_json::parse(value);
  }
  return json.dump();
}

// Three entries, for example, give the text [0,0,0].
std::string ZerosList(int entries) { return nlohmann::json(std::vector<int>(entries, 0)).dump(); }

// The keys unreadable records were moved to, in name order.
std::vector<std::string> KeptAsideKeys(const engine::Settings& settings) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : settings.values()) {
    // Matches the shared beginning and not a whole key, since what follows the dash differs from
    // one record to the next.
    if (key.starts_with(std::string(SaveSystem::unreadableKey) + "-")) keys.push_back(key);
  }
  return keys;
}

// A depth of 3 gives [[[]]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The parameter is the text stored as the game record, and the test runs once for each text in the
// list below it.
class UnreadableRecord : public ::testing::TestWithParam<std::string> {};

TEST_P(UnreadableRecord, StartsANewGameAndKeepsTheTextAside) {
  TempFolder folder;
  const std::string text = GetParam();
  {
    // The writing world lives only in this block, so it is gone before the scene opens the same
    // file.
    engine::World writer;
    writer.log().SetEcho(false);
    writer.settings().AttachFile(folder / "settings.json", writer.log());
    writer.settings().SetString("gameData", text);
    writer.settings().Save();
  }

  Playground scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  // Waking happens in Build and the first frame follows in Step; both are needed before the
  // outcome can be seen.
  scene.Build();
  scene.world.Step(core_test::kStep);

  EXPECT_FALSE(scene.values->gameData);
  EXPECT_EQ(scene.field->firstPlays, 1);
  EXPECT_EQ(scene.collection->loads, std::vector<int>{1});
  EXPECT_TRUE(scene.field->loadedMaps.empty());
  const auto& lines = scene.world.log().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("Game data unreadable"); }));

  engine::World later;  // the text is kept on disk, not only in memory
  later.log().SetEcho(false);
  later.settings().AttachFile(folder / "settings.json", later.log());
  const std::vector<std::string> kept = KeptAsideKeys(later.settings());
  ASSERT_EQ(kept.size(), 1u);
  // The fallback differs from every text in the list, so an entry that is missing or not a text
  // cannot pass for the kept one.
  EXPECT_EQ(later.settings().GetString(kept[0], "not a text"), text);
  // The record must leave its old key, or the next start would meet the same unreadable text
  // again.
  EXPECT_FALSE(later.settings().HasKey("gameData"));
}

// The texts fail at different depths: some are not JSON, some are JSON but no object, and some are
// objects with one bad field. The field list must have exactly sixteen entries, so 15 and 17 are
// refused just like a missing list or a null.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableRecord,
                         ::testing::Values("{\"speedLevel\": 3, \"gold\": 12",  // cut off
                                           "not json at all", "[1, 2, 3]", "",
                                           CompleteRecordExcept("monstersOnField", ""),
                                           CompleteRecordExcept("monstersOnField", "null"),
                                           CompleteRecordExcept("monstersOnField", ZerosList(15)),
                                           CompleteRecordExcept("monstersOnField", ZerosList(17)),
                                           // Numbers no double holds.
                                           "{\"gold\": 1e309, \"monstersOnField\": []}", "{\"speedLevel\": -4e400}",
                                           // Deep enough to overflow a recursive reader.
                                           "{\"gold\": " + Nested(100000) + "}",
                                           // Which gold is the real one cannot be known.
                                           "{\"gold\": 5, \"gold\": 6}"));

TEST(SaveSystem, ReadableRecordIsNotSetAside) {
  engine::World world;
  world.log().SetEcho(false);
  const std::string text = CompleteRecordExcept("gold", "42.5");
  world.settings().SetString("gameData", text);
  const auto loaded = SaveSystem::LoadGame(world);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->gold, 42.5);
  // Loading a good record leaves the stored text as it was, character for character.
  EXPECT_EQ(world.settings().GetString("gameData"), text);
  EXPECT_FALSE(world.settings().HasKey("gameData.unreadable"));
}

// A record stored as a number is kept as that number, not as an empty text.
TEST(SaveSystem, ARecordStoredAsANumberIsKeptAsItWas) {
  engine::World world;
  world.log().SetEcho(false);
  // Puts a number where a text is expected. A float holds 12.5 exactly, so the comparison below
  // needs no tolerance.
  world.settings().SetFloat("gameData", 12.5f);
  EXPECT_FALSE(SaveSystem::LoadGame(world));
  const std::vector<std::string> kept = KeptAsideKeys(world.settings());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(world.settings().GetFloat(kept[0]), 12.5f);
  EXPECT_TRUE(std::any_of(world.log().Lines().begin(), world.log().Lines().end(), [](const std::string& line) {
    return line.find("stored as a number") != std::string::npos;
  }));
}

TEST(SaveSystem, EachUnreadableRecordIsKeptUnderItsOwnKey) {
  engine::World world;
  world.log().SetEcho(false);
  const std::vector<std::string> texts{"first broken", "second broken", "third broken"};
  for (const std::string& text : texts) {
    // Each load moves the broken text away, which frees the key for the next round. The rounds
    // follow so quickly that their times may be the same, and still no entry may replace another.
    world.settings().SetString("gameData", text);
    EXPECT_FALSE(SaveSystem::LoadGame(world));
  }
  std::vector<std::string> kept;
  for (const std::string& key : KeptAsideKeys(world.settings())) {
    kept.push_back(world.settings().GetString(key));
  }
  // The kept keys come in name order, which need not be the order of storing. Sorting makes the
  // two lists comparable, and the expected texts are already in alphabetical order.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, texts);
}

// The every-frame read: a new record stored under a kept parse is the one read, a
// removed one reads as none without a log line, and a broken one is still set aside.
TEST(SaveSystem, ReadGameFollowsEveryChangeOfTheStoredText) {
  engine::World world;
  world.log().SetEcho(false);
  // The caller holds the parse between calls, and ReadGame compares it with the stored text to
  // tell whether it still applies.
  std::optional<SaveSystem::ParsedGame> parsed;
  // No record gives null without a log line, unlike LoadGame, because a line on every frame would
  // flood the log.
  EXPECT_EQ(SaveSystem::ReadGame(world, parsed), nullptr);
  EXPECT_FALSE(Logged(world, "Game data not found"));

  world.settings().SetString("gameData", CompleteRecordExcept("gold", "42.5"));
  const GameData* first = SaveSystem::ReadGame(world, parsed);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gold, 42.5);
  // The same address for an unchanged text shows that the kept parse is handed out again.
  EXPECT_EQ(SaveSystem::ReadGame(world, parsed), first);

  world.settings().SetString("gameData", CompleteRecordExcept("gold", "7"));
  // The kept parse may be replaced by this call, so the first pointer is not followed after it.
  const GameData* second = SaveSystem::ReadGame(world, parsed);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gold, 7);

  world.settings().SetString("gameData", "broken");
  // The earlier good parse must not stand in for the broken text: the result is null and the text
  // moves aside, as with LoadGame.
  EXPECT_EQ(SaveSystem::ReadGame(world, parsed), nullptr);
  EXPECT_EQ(KeptAsideKeys(world.settings()).size(), 1u);
  EXPECT_FALSE(world.settings().HasKey("gameData"));

  world.settings().SetString("gameData", CompleteRecordExcept("gold", "42.5"));
  // This read fills the kept parse again, so the null after the deletion proves that a parse is
  // not served once its record is gone.
  ASSERT_NE(SaveSystem::ReadGame(world, parsed), nullptr);
  world.settings().DeleteKey("gameData");
  EXPECT_EQ(SaveSystem::ReadGame(world, parsed), nullptr);
}

TEST(SaveSystem, AFailedWriteIsLoggedNotCalledSavedAndTheOldFileStays) {
  TempFolder folder;
  // The settings get a folder of their own inside the temporary one, so it can be renamed away
  // while the outer folder stays.
  const auto data = folder / "data";
  std::filesystem::create_directory(data);
  SavedScene scene;
  scene.world.settings().AttachFile(data / "settings.json", scene.world.log());
  ASSERT_TRUE(SaveSystem::SaveGame(*scene.values, scene.collection, scene.field));
  const auto before = engine::ReadWholeFile(data / "settings.json");
  // Clears the line of the first, successful save, which the check for "Game saved" below would
  // otherwise find.
  scene.world.log().Clear();

  // The folder becomes a file: no temp file can be made beside the settings.
  std::filesystem::rename(data, folder / "moved");
  // The unnamed stream closes at the end of the statement, leaving a plain file where the folder
  // was.
  std::ofstream(data) << "in the way";
  // Gives the second save something new, so the old file's text could not be mistaken for its
  // result.
  scene.values->gold = 99;
  EXPECT_FALSE(SaveSystem::SaveGame(*scene.values, scene.collection, scene.field));
  EXPECT_FALSE(Logged(scene.world, "Game saved"));
  const auto& lines = scene.world.log().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("Game not saved"); }));
  // The file went along with the renamed folder and must still hold the first save, byte for byte.
  EXPECT_EQ(engine::ReadWholeFile(folder / "moved" / "settings.json"), before);
}

TEST(SaveSystem, SaveIfChangedWritesNothingWhenOnlyTheTimeWouldChange) {
  TempFolder folder;
  SavedScene scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  ASSERT_TRUE(SaveSystem::SaveGameIfChanged(*scene.values, scene.collection, scene.field));
  // Written in the background: the line waits for the write's outcome.
  EXPECT_FALSE(Logged(scene.world, "Game saved"));
  // Flush waits for the background write, and only after it may the log say that the game was
  // saved.
  ASSERT_TRUE(scene.world.settings().Flush());
  EXPECT_TRUE(Logged(scene.world, "Game saved"));
  const auto written = engine::ReadWholeFile(folder / "settings.json");
  scene.world.log().Clear();

  // Seconds later, nothing moved: no write, no log line, the stamp of the last write stays.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  // True here means that nothing failed, not that something was written.
  ASSERT_TRUE(SaveSystem::SaveGameIfChanged(*scene.values, scene.collection, scene.field));
  EXPECT_TRUE(scene.world.log().Lines().empty());
  EXPECT_EQ(engine::ReadWholeFile(folder / "settings.json"), written);

  // The gold is about 3.3e11, where neighbouring doubles lie less than 0.0001 apart, so adding 1
  // is a real change.
  scene.values->gold += 1;
  ASSERT_TRUE(SaveSystem::SaveGameIfChanged(*scene.values, scene.collection, scene.field));
  // The file may be opened by another world only after this, since the write runs in the
  // background.
  ASSERT_TRUE(scene.world.settings().Flush());
  EXPECT_TRUE(Logged(scene.world, "Game saved"));
  engine::World fresh;
  fresh.log().SetEcho(false);
  fresh.settings().AttachFile(folder / "settings.json", fresh.log());
  const auto loaded = SaveSystem::LoadGame(fresh);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->gold, scene.values->gold);
}

}  // namespace
