/*
 * Turns the text of the two monster ladders into typed rows. ParseTable gets the column count, a
 * row reader and the level as key; a reader returns an empty string for a good row, or a short
 * description of the first bad cell. Both readers take the shared cells first and then their own
 * columns.
 */
#include "content/catalogue_table.h"

#include "content/tsv_table.h"

namespace content {

namespace {

// Matches the exact spelling, capitals included; on an unknown word, out is left untouched.
bool ReadShape(std::string_view text, engine::FigureShape& out) {
  if (text == "Sphere")
    out = engine::FigureShape::Sphere;
  else if (text == "Box")
    out = engine::FigureShape::Box;
  else if (text == "Cylinder")
    out = engine::FigureShape::Cylinder;
  else
    return false;
  return true;
}

// level, name, hp, atk are the first four cells of both tables; shape and colour the last two.
std::string ReadCommonCells(const std::vector<std::string_view>& cells, LadderRow& row) {
  if (!ReadNumber(cells[0], row.level)) return "level '" + std::string(cells[0]) + "'";
  row.name = std::string(cells[1]);
  if (row.name.empty()) return "an empty name";
  // A monster needs at least 1 hp, while an atk of 0 is accepted below.
  if (!ReadNumber(cells[2], row.hp) || row.hp <= 0) return "hp '" + std::string(cells[2]) + "'";
  if (!ReadNumber(cells[3], row.atk) || row.atk < 0) return "atk '" + std::string(cells[3]) + "'";
  // Counting from the end serves both widths: shape and colour are cells 6 and 7 of an ally row, 5
  // and 6 of an enemy row.
  const size_t n = cells.size();
  if (!ReadShape(cells[n - 2], row.shape)) return "shape '" + std::string(cells[n - 2]) + "'";
  if (!ReadColor(cells[n - 1], row.color)) return "color '" + std::string(cells[n - 1]) + "'";
  return {};
}

template <class Row>
int LevelOf(const Row& row) {
  return row.level;
}

}  // namespace

ParsedTable<AllyRow> ParseAllyTable(std::string_view text) {
  return ParseTable<AllyRow>(
      text, 8,
      [](const auto& cells, AllyRow& row) -> std::string {
        if (auto bad = ReadCommonCells(cells, row); !bad.empty()) return bad;
        if (!ReadNumber(cells[4], row.income) || row.income < 0) return "income '" + std::string(cells[4]) + "'";
        if (!ReadNumber(cells[5], row.mergeReward)) return "mergeReward '" + std::string(cells[5]) + "'";
        return {};
      },
      LevelOf<AllyRow>, 1, "level");
}

ParsedTable<EnemyRow> ParseEnemyTable(std::string_view text) {
  return ParseTable<EnemyRow>(
      text, 7,
      [](const auto& cells, EnemyRow& row) -> std::string {
        if (auto bad = ReadCommonCells(cells, row); !bad.empty()) return bad;
        if (!ReadNumber(cells[4], row.reward) || row.reward < 0) return "reward '" + std::string(cells[4]) + "'";
        return {};
      },
      LevelOf<EnemyRow>, 1, "level");
}

}  // namespace content
