/*
 * Checks the cells of a sector row in column order and names the first bad one, leaving line
 * handling and the numbering from 0 to ParseTable.
 */
#include "content/wheel_table.h"

namespace content {

namespace {

constexpr std::string_view kPrizePrefix = "Reward";
constexpr int kPrizeActions = 8;
constexpr std::string_view kNoText = "-";

bool ReadPrize(std::string_view text, int& prize) {
  // The whole rest must be a number from 1 to 8: "Reward8" gives 8, while "Reward", "Reward9" and
  // "Reward2x" fail.
  return text.starts_with(kPrizePrefix) && ReadNumber(text.substr(kPrizePrefix.size()), prize) && prize >= 1 &&
         prize <= kPrizeActions;
}

}  // namespace

ParsedTable<WheelSectorRow> ParseWheelTable(std::string_view text) {
  return ParseTable<WheelSectorRow>(
      text, 6,
      [](const std::vector<std::string_view>& cells, WheelSectorRow& row) -> std::string {
        if (!ReadNumber(cells[0], row.sector)) return "sector '" + std::string(cells[0]) + "'";
        if (!ReadPrize(cells[1], row.prize)) return "prize '" + std::string(cells[1]) + "'";
        // The negated comparison makes NaN fail along with negative weights; zero is allowed.
        if (!ReadNumber(cells[2], row.weight) || !(row.weight >= 0)) return "weight '" + std::string(cells[2]) + "'";
        row.label = std::string(cells[3]);
        if (row.label.empty()) return "an empty label";
        row.text = cells[4] == kNoText ? std::string() : std::string(cells[4]);
        if (!ReadColor(cells[5], row.color)) return "color '" + std::string(cells[5]) + "'";
        return {};
      },
      [](const WheelSectorRow& row) { return row.sector; }, 0, "sector");
}

}  // namespace content
