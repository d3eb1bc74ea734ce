// Feeds arbitrary bytes to the configuration reply reader the way a reply from the
// configuration server reaches it: parsed, built into records, written as log text.
// Every failure must be an exception the fetch can log; anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/remote/global_game_data.h"
#include "platform/json/json_node.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const platform::JsonNode root = platform::JsonNode::Parse(text);
    if (!root.IsObject()) return 0;
    const QUORIN::ZQ::GlobalGameData records(root);
    if (records.game.empty()) return 0;
    Require(!records.ToString().empty());
  } catch (const std::exception&) {
    // The fetch logs these and goes on without a configuration.
  }
  return 0;
}
