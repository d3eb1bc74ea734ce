// Feeds arbitrary bytes to the side modes' level reader and asks each mode whether it
// could play the levels read, as loading a level file does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "game/sidemodes/ink_path/ink_path.h"
#include "game/sidemodes/level_sheet.h"
#include "game/sidemodes/marble_dash/marble_dash.h"
#include "game/sidemodes/shadow_tag/shadow_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LevelSheets sheets = ParseLevelSheets(text);
  int expected = 1;
  for (const LevelSheet& sheet : sheets.levels) {
    Require(sheet.number == expected++);
    Require(sheet.width() > 0);
    for (const auto& row : sheet.rows) Require(static_cast<int>(row.size()) == sheet.width());
    ShadowTag::LevelProblem(sheet);
    MarbleDash::LevelProblem(sheet);
    InkPath::LevelProblem(sheet);
  }
  return 0;
}
