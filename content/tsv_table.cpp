/*
 * Cuts a table line into cells and reads six hex digits as an opaque colour; the cells are views
 * into the caller's text, which must outlive them.
 */
#include "content/tsv_table.h"

#include <cstdint>

namespace content {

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

bool ReadColor(std::string_view text, engine::Color& out) {
  std::uint32_t rgb = 0;
  if (text.size() != 6) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
  // The pointer test refuses text such as "12G456", where parsing stops early without an error.
  if (ec != std::errc() || ptr != text.data() + 6) return false;
  out = {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
  return true;
}

}  // namespace content
