// Feeds arbitrary bytes to the two readers a player's disk reaches: the settings file
// reader and the save record reader (directly, and for every text the settings hold).
// Besides crashes it checks that whatever reads also writes back to the same values.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/settings_format.h"
#include "fuzz/fuzz_check.h"
#include "game/core/game_data.h"

namespace {

void ReadRecord(std::string_view text) {
  GameData record;
  std::string error;
  if (!engine::FromJson(text, record, &error)) {
    Require(!error.empty() && error.size() < 300);
    return;
  }
  const std::string written = engine::ToJson(record);
  GameData again;
  Require(engine::FromJson(written, again));
  Require(engine::ToJson(again) == written);
}

// Field by field, as the game restores a record: whatever it reads is held to what play
// can reach, and holding it again moves nothing.
void ReadRecordFieldByField(std::string_view text) {
  GameData record;
  std::vector<engine::UnreadableField> unreadable;
  if (!engine::FromJsonFieldByField(text, record, unreadable)) return;
  engine::Log log;
  log.SetEcho(false);
  record.HoldInPlayableRange(30, log);
  Require(!record.HoldInPlayableRange(30, log));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadRecord(text);
  ReadRecordFieldByField(text);
  const engine::ReadableSettings readable = engine::DecodeReadableSettings(text);
  for (const auto& entry : readable.unreadable) Require(text.find(entry.text) != std::string_view::npos);

  std::string error;
  const auto values = engine::DecodeSettings(text, error);
  if (!values) {
    Require(!error.empty() && error.size() < 300);
    return 0;
  }
  for (const auto& [key, value] : *values) {
    if (const auto* stored = std::get_if<std::string>(&value)) ReadRecord(*stored);
  }
  const std::string encoded = engine::EncodeSettings(*values);
  const auto reread = engine::DecodeSettings(encoded, error);
  Require(reread.has_value());
  Require(engine::EncodeSettings(*reread) == encoded);
  return 0;
}
