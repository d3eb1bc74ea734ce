// Feeds arbitrary bytes to the readers of the designers' tables (both monster ladders
// and the wheel's sectors): rows are kept numbered in order, every other line is named.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/catalogue_table.h"
#include "content/wheel_table.h"
#include "fuzz/fuzz_check.h"

namespace {

template <class Table, class NumberOf>
void RequireNumberedInOrder(const Table& table, int first, NumberOf numberOf) {
  int expected = first;
  for (const auto& row : table.rows) Require(numberOf(row) == expected++);
  for (const auto& error : table.errors) Require(error.rfind("line ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RequireNumberedInOrder(content::ParseAllyTable(text), 1, [](const auto& row) { return row.level; });
  RequireNumberedInOrder(content::ParseEnemyTable(text), 1, [](const auto& row) { return row.level; });
  RequireNumberedInOrder(content::ParseWheelTable(text), 0, [](const auto& row) { return row.sector; });
  return 0;
}
