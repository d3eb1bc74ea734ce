/*
 * Parses a text of numbered levels into sheets, and answers lookups of a sheet's cells and named
 * values. The parser goes line by line, gathering rows and values in `current` until the next
 * level header or the end of the text closes it. A bad line is reported with its line number and
 * marks the open level as refused, but parsing goes on, so one pass can report several errors.
 */
#include "game/sidemodes/level_sheet.h"

#include "engine/base/number_chars.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace {

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool ParseNumber(std::string_view text, float& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = engine::FromChars(text.data(), end, value);
  // The whole text must be used up, so "12x" is refused, as are infinities and NaN.
  return error == std::errc() && at == end && std::isfinite(value);
}

// `value` without its fraction, when that is an int.
std::optional<int> Truncated(float value) {
  const double whole = std::trunc(static_cast<double>(value));
  // Compared as double, because a float cannot hold INT_MAX exactly; written so that NaN fails
  // too.
  if (!(whole >= INT_MIN && whole <= INT_MAX)) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace

std::optional<int> LevelSheet::WholeValue(std::string_view name, int fallback) const {
  const auto found = values.find(name);
  // A missing name gives the fallback, while a value that does not fit an int gives nothing.
  return found == values.end() ? fallback : Truncated(found->second);
}

float LevelSheet::Value(std::string_view name, float fallback) const {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

char LevelSheet::At(int x, int y) const {
  if (y < 0 || y >= height() || x < 0 || x >= width()) return '\0';
  return rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

LevelSheets ParseLevelSheets(std::string_view text) {
  LevelSheets sheets;
  LevelSheet current;
  bool open = false;
  bool refused = false;
  int openedAt = 0;
  auto close = [&] {
    if (!open) return;
    if (current.rows.empty()) {
      sheets.errors.push_back("line " + std::to_string(openedAt) + ": level " + std::to_string(current.number) +
                              " has no grid");
    } else if (!refused) {
      sheets.levels.push_back(current);
    }
    open = false;
  };

  int lineNumber = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t newline = rest.find('\n');
    const std::string_view raw = rest.substr(0, newline);
    // A last line without a newline leaves `rest` empty, which ends the loop.
    rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
    ++lineNumber;
    const std::string_view line = Trimmed(raw);
    // A comment starts with "# "; a grid row never holds a space.
    if (line.empty() || (line == "#" && !open) || line.starts_with("# ")) continue;
    auto fail = [&](const std::string& why) {
      sheets.errors.push_back("line " + std::to_string(lineNumber) + ": " + why);
      refused = true;
    };

    // A line without a space is a grid row; one with a space is a name and its number.
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) {
      if (!open) {
        fail("a grid row outside a level");
        continue;
      }
      // The first row sets the width that later rows must match.
      if (!current.rows.empty() && line.size() != current.rows.front().size()) {
        fail("a row of " + std::to_string(line.size()) + " cells in a grid " +
             std::to_string(current.rows.front().size()) + " wide");
        continue;
      }
      current.rows.emplace_back(line);
      continue;
    }

    const std::string_view name = line.substr(0, space);
    const std::string_view valueText = Trimmed(line.substr(space + 1));
    float value = 0;
    if (!ParseNumber(valueText, value)) {
      fail("'" + std::string(valueText) + "' is not a number");
      continue;
    }
    if (name == "level") {
      // Closing comes first, so that the finished level is counted in `expected` below.
      close();
      current = LevelSheet{};
      current.number = Truncated(value).value_or(0);
      open = true;
      refused = false;
      openedAt = lineNumber;
      const int expected = static_cast<int>(sheets.levels.size()) + 1;
      // Comparing the untruncated value as well refuses "level 2.5", which truncates to 2.
      if (current.number != expected || value != static_cast<float>(expected)) {
        fail("level " + std::string(valueText) + " where level " + std::to_string(expected) + " was expected");
      }
      continue;
    }
    if (!open) {
      fail("'" + std::string(name) + "' outside a level");
      continue;
    }
    // A repeated name replaces the earlier value.
    current.values[std::string(name)] = value;
  }
  // The last level has no header after it to close it.
  close();
  return sheets;
}
