#include "content/catalogue_table.h"

#include <charconv>
#include <cstdint>
#include <functional>

namespace content {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ReadShape(std::string_view text, engine::FigureShape& out) {
  if (text == "Sphere") out = engine::FigureShape::Sphere;
  else if (text == "Box") out = engine::FigureShape::Box;
  else if (text == "Cylinder") out = engine::FigureShape::Cylinder;
  else return false;
  return true;
}

bool ReadColor(std::string_view text, engine::Color& out) {
  std::uint32_t rgb = 0;
  if (text.size() != 6) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
  if (ec != std::errc() || ptr != text.data() + 6) return false;
  out = {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
  return true;
}

// Reads the lines that are neither comments nor the column header; `readRow` fills a
// row from its cells and names the first cell it could not read.
template <class Row>
ParsedTable<Row> ParseTable(std::string_view text, size_t columns,
                            const std::function<std::string(const std::vector<std::string_view>&, Row&)>& readRow) {
  ParsedTable<Row> table;
  int lineNumber = 0;
  bool headerSeen = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!headerSeen) {
      headerSeen = true;  // the column names
      continue;
    }
    const auto cells = SplitTabs(line);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (cells.size() != columns) {
      table.errors.push_back(where + "expected " + std::to_string(columns) + " columns, found " +
                             std::to_string(cells.size()));
      continue;
    }
    Row row;
    if (std::string bad = readRow(cells, row); !bad.empty()) {
      table.errors.push_back(where + "cannot read " + bad);
      continue;
    }
    const int expectedLevel = static_cast<int>(table.rows.size()) + 1;
    if (row.level != expectedLevel) {
      table.errors.push_back(where + "level " + std::to_string(row.level) + " where " +
                             std::to_string(expectedLevel) + " comes next");
      continue;
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// level, name, hp, atk are the first four cells of both tables; shape and colour the last two.
std::string ReadCommonCells(const std::vector<std::string_view>& cells, LadderRow& row) {
  if (!ReadNumber(cells[0], row.level)) return "level '" + std::string(cells[0]) + "'";
  row.name = std::string(cells[1]);
  if (row.name.empty()) return "an empty name";
  if (!ReadNumber(cells[2], row.hp) || row.hp <= 0) return "hp '" + std::string(cells[2]) + "'";
  if (!ReadNumber(cells[3], row.atk) || row.atk < 0) return "atk '" + std::string(cells[3]) + "'";
  const size_t n = cells.size();
  if (!ReadShape(cells[n - 2], row.shape)) return "shape '" + std::string(cells[n - 2]) + "'";
  if (!ReadColor(cells[n - 1], row.color)) return "color '" + std::string(cells[n - 1]) + "'";
  return {};
}

}  // namespace

ParsedTable<AllyRow> ParseAllyTable(std::string_view text) {
  return ParseTable<AllyRow>(text, 8, [](const auto& cells, AllyRow& row) -> std::string {
    if (auto bad = ReadCommonCells(cells, row); !bad.empty()) return bad;
    if (!ReadNumber(cells[4], row.income) || row.income < 0) return "income '" + std::string(cells[4]) + "'";
    if (!ReadNumber(cells[5], row.mergeReward)) return "mergeReward '" + std::string(cells[5]) + "'";
    return {};
  });
}

ParsedTable<EnemyRow> ParseEnemyTable(std::string_view text) {
  return ParseTable<EnemyRow>(text, 7, [](const auto& cells, EnemyRow& row) -> std::string {
    if (auto bad = ReadCommonCells(cells, row); !bad.empty()) return bad;
    if (!ReadNumber(cells[4], row.reward) || row.reward < 0) return "reward '" + std::string(cells[4]) + "'";
    return {};
  });
}

}  // namespace content
