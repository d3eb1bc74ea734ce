/*
 * Exercises the text code that carries a game's settings from one machine to another. A code is
 * "MURKLE-1-", eight hex digits of CRC-32 over the payload, a dash, and the payload: the encoded
 * settings, deflated and then written as Base64. The tests make good codes with Make and bad ones
 * by damaging a good code or by wrapping a payload of their own in a matching checksum. The import
 * tests work on a settings file in a temporary folder and compare what it holds before and after.
 */
#include "game/core/save_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/base64.h"
#include "engine/base/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_data.h"
#include "platform/codec/deflate.h"

namespace {

// Gives the same text on every call, because even lastLogin is fixed, so whole settings can be
// compared for equality.
std::string Record() {
  GameData record;
  record.speedLevel = 4;
  record.monsterLevel = 2;
  record.incomeLevel = 3;
  record.currentBattle = 2;
  record.level = 7;
  record.gold = 98765.25;
  record.highestMonsterLevel = 9;
  record.monstersOnField = std::vector<int>{9, 0, 8, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1};
  record.mergeTimer = 12.5f;
  record.lastLogin = "12/17/2026 6:30:34 PM";
  return engine::ToJson(record);
}

// Holds text, floats and ints, and a volume of 0, so a code that lost a value's type or dropped
// zeros would not compare equal.
engine::SettingValues Progress() {
  return {{"gameData", Record()}, {"PlayTime", 3600.75f}, {"unlock2", 1},
          {"music_volume", 0.0f}, {"sdt_win", 12},        {"firstmergecomplete", 1}};
}

// The machine's own settings and what was kept aside: never part of a code.
engine::SettingValues Machine() {
  return {{"remote.config_host", std::string("https://127.0.0.1:8443")},
          {"http.timeout", 30.0f},
          {"locale", std::string("de-DE")},
          {"autosaveSeconds", 60},
          {"gameData.unreadable-20261217-183034", std::string("{broken")},
          {"saveCode.before-import-20261217-183034", std::string("MURKLE-1-...")}};
}

engine::SettingValues Both() {
  // Merge moves over only keys that are not yet present; the two sets share none, so everything
  // arrives.
  engine::SettingValues all = Progress();
  all.merge(Machine());
  return all;
}

TEST(SaveCode, HoldsEveryGameSettingAndNothingOfTheMachines) {
  // Read refuses a code with a machine setting in it, so it is Make that has to leave them out.
  const std::string code = SaveCode::Make(Both());
  EXPECT_EQ(code.rfind("MURKLE-1-", 0), 0u) << code;
  const SaveCode::Reading reading = SaveCode::Read(code);
  ASSERT_TRUE(reading.values) << reading.error;
  EXPECT_EQ(*reading.values, Progress());
}

TEST(SaveCode, SurroundingWhitespaceOfAPastedCodeIsFine) {
  EXPECT_TRUE(SaveCode::Read("  \n" + SaveCode::Make(Progress()) + "\r\n").values);
}

// A code with its payload replaced, the checksum made to match.
std::string CodeWithPayload(const std::string& payload) {
  // Eight digits and the terminating zero. The format pads with leading zeros, so the checksum
  // field keeps its width for small values too.
  char checksum[9];
  std::snprintf(checksum, sizeof checksum, "%08x", platform::Crc32(payload));
  return std::string("MURKLE-1-") + checksum + "-" + payload;
}

std::string PayloadOf(const engine::SettingValues& values);

// The last member is only a part of the expected message, looked up anywhere in the error.
struct Refusal {
  const char* what;
  std::string code;
  const char* because;
};

TEST(SaveCode, RefusesBadCodesSayingWhy) {
  const std::string good = SaveCode::Make(Progress());
  std::string flipped = good;
  // The middle of the code lies in the payload, beyond the 18 characters of header. Choosing B
  // where an A stands makes sure the character really changes.
  flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
  std::string badChecksum = good;
  // Index 9 is the first checksum digit, right after the nine characters "MURKLE-1-"; the payload
  // stays intact.
  badChecksum[9] = badChecksum[9] == '0' ? '1' : '0';
  std::string newer = good;
  // Index 7 is the version digit. The checksum covers only the payload and still matches, so the
  // version alone causes the refusal.
  newer.replace(7, 1, "2");
  engine::SettingValues noRecord = Progress();
  noRecord.erase("gameData");
  engine::SettingValues noField = Progress();
  noField["gameData"] = std::string(R"({"gold":5})");
  engine::SettingValues outOfRange = Progress();
  {
    GameData record;
    // Starting from the complete record leaves the negative gold as the only value to object to.
    engine::FromJson(Record(), record);
    record.gold = -5;
    outOfRange["gameData"] = engine::ToJson(record);
  }
  engine::SettingValues unreadableField = Progress();
  {
    std::string text = Record();
    // The nine characters replaced are "level":7 with its quotes, which relies on ToJson writing
    // no spaces. The JSON stays well formed and only the field's type is wrong.
    text.replace(text.find("\"level\":7"), 9, "\"level\":\"seven\"");
    unreadableField["gameData"] = text;
  }
  engine::SettingValues foreign = Progress();
  foreign["http.timeout"] = 3e38f;

  // Rows built with CodeWithPayload pass the checksum and so reach the unpacking and reading
  // behind it. Rows built with Make show that it packs a missing or faulty record without
  // objecting, which leaves the refusal to Read.
  const std::vector<Refusal> refusals = {
      {"empty", "", "not a Murkle Arena save code"},
      {"another game's", "SOMEGAME-1-00000000-AAAA", "not a Murkle Arena save code"},
      {"no version", "MURKLE-x-00000000-AAAA", "not a Murkle Arena save code"},
      {"one character flipped", flipped, "checksum does not match"},
      {"checksum flipped", badChecksum, "checksum does not match"},
      {"newer version", newer, "newer version of the game (save code version 2"},
      {"version 0", "MURKLE-0-00000000-AAAA", "version 0 does not exist"},
      {"not base64", CodeWithPayload("@@@@"), "cannot be unpacked"},
      {"not zlib", CodeWithPayload("QUJDRA=="), "cannot be unpacked"},
      {"not settings", CodeWithPayload(engine::EncodeBase64(platform::Deflate("[1,2]"))), "cannot be read"},
      {"no record", SaveCode::Make(noRecord), "holds no saved game"},
      {"record without a field", SaveCode::Make(noField), "cannot be restored (it has no monstersOnField)"},
      {"a machine setting", CodeWithPayload(PayloadOf(foreign)), "'http.timeout', which is not the game's"},
      {"a record out of range", SaveCode::Make(outOfRange), "holds a value no play can reach (Saved gold = -5"},
      {"a field that cannot be read", SaveCode::Make(unreadableField), "cannot be restored (level"},
  };
  for (const Refusal& r : refusals) {
    const SaveCode::Reading reading = SaveCode::Read(r.code);
    EXPECT_FALSE(reading.values) << r.what;
    EXPECT_NE(reading.error.find(r.because), std::string::npos) << r.what << ": " << reading.error;
    EXPECT_EQ(reading.error.rfind("Save code refused: ", 0), 0u) << r.what;
  }
}

// Packs the settings without Make's filter, which is how a machine setting gets into a code here.
std::string PayloadOf(const engine::SettingValues& values) {
  return engine::EncodeBase64(platform::Deflate(engine::EncodeSettings(values)));
}

class SaveCodeImport : public ::testing::Test {
 protected:
  SaveCodeImport() {
    log_.SetEcho(false);
    Attach();
  }
  void Attach() {
    // Starting again from empty settings means that whatever is found after attaching came from
    // the file.
    settings_ = engine::Settings();
    settings_.AttachFile(folder_ / "settings.json", log_);
  }
  std::string FileText() { return engine::ReadWholeFile(folder_ / "settings.json").value_or(""); }

  // Members are destroyed in reverse order, so the settings go before the log and the folder they
  // were attached to.
  TempFolder folder_;
  engine::Log log_;
  engine::Settings settings_;
};

TEST_F(SaveCodeImport, ReplacesTheGameKeepsTheMachineAndTheOldSaveAside) {
  settings_.SetString("gameData", Record());  // this machine's own game, to be replaced
  settings_.SetInt("unlock1", 1);             // not in the code: goes with the old game
  settings_.SetFloat("http.timeout", 12);
  ASSERT_TRUE(settings_.Save());
  const std::string before = SaveCode::Make(settings_.values());

  const SaveCode::Imported imported = SaveCode::Import(settings_, SaveCode::Make(Progress()));
  ASSERT_EQ(imported.error, "");

  Attach();  // what the file holds now
  // The file must hold exactly the code's settings, this machine's timeout and the old save. An
  // import that merged instead of replacing would leave unlock1 behind.
  engine::SettingValues expected = Progress();
  expected["http.timeout"] = 12.0f;
  expected[imported.asideKey] = before;
  EXPECT_EQ(settings_.values(), expected);
  EXPECT_EQ(imported.asideKey.rfind("saveCode.before-import-", 0), 0u) << imported.asideKey;
  // The kept code brings the old game back.
  const SaveCode::Reading old = SaveCode::Read(before);
  ASSERT_TRUE(old.values) << old.error;
  EXPECT_EQ(old.values->at("unlock1"), engine::SettingValue(1));
}

TEST_F(SaveCodeImport, ASecondImportKeepsTheFirstAsideToo) {
  ASSERT_EQ(SaveCode::Import(settings_, SaveCode::Make(Progress())).error, "");
  // Both imports run back to back, probably within one second, so a key made from the time alone
  // would let the second replace the first. The first one starts from empty settings and still
  // leaves an entry.
  const SaveCode::Imported second = SaveCode::Import(settings_, SaveCode::Make(Progress()));
  ASSERT_EQ(second.error, "");
  int aside = 0;
  for (const auto& entry : settings_.values()) aside += entry.first.rfind("saveCode.before-import-", 0) == 0;
  EXPECT_EQ(aside, 2);
}

TEST_F(SaveCodeImport, ARefusedCodeChangesNothing) {
  settings_.SetString("gameData", Record());
  settings_.SetInt("sdt_win", 3);
  ASSERT_TRUE(settings_.Save());
  const engine::SettingValues values = settings_.values();
  const std::string file = FileText();
  std::string damaged = SaveCode::Make(Progress());
  // Changing the last character breaks the checksum. Both the values in memory and the file's text
  // must then be as before.
  damaged.back() = damaged.back() == 'A' ? 'B' : 'A';

  EXPECT_NE(SaveCode::Import(settings_, damaged).error, "");
  EXPECT_EQ(settings_.values(), values);
  EXPECT_EQ(FileText(), file);
}

}  // namespace
