#pragma once
// Reading the designers' tab-separated tables: comment lines start with '#', the first
// other line names the columns, and every row after it numbers itself in its first
// cell, in order without gaps. A row that cannot be read is reported with its line
// number and left out.

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/number_chars.h"

namespace content {

template <class Row>
struct ParsedTable {
  std::vector<Row> rows;
  std::vector<std::string> errors;  // "line 12: ..." for every line that could not be read
};

std::vector<std::string_view> SplitTabs(std::string_view line);
bool ReadColor(std::string_view text, engine::Color& out);

template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FromChars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// `readRow` fills a row from its cells and names the first cell it could not read;
// `numberOf` gives the row's own number, which must be `firstNumber` for the first row
// and one more for each row after it.
template <class Row>
ParsedTable<Row> ParseTable(std::string_view text, size_t columns,
                            const std::function<std::string(const std::vector<std::string_view>&, Row&)>& readRow,
                            const std::function<int(const Row&)>& numberOf, int firstNumber, const char* numberName) {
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
    const int expected = static_cast<int>(table.rows.size()) + firstNumber;
    if (numberOf(row) != expected) {
      table.errors.push_back(where + numberName + " " + std::to_string(numberOf(row)) + " where " +
                             std::to_string(expected) + " comes next");
      continue;
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace content
