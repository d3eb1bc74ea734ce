/*
 * Parses JSON text into a document shared by its nodes and reads values leniently from them. Parse
 * checks the nesting depth first, then builds the tree. A node is a pointer into that tree plus a
 * share in its ownership, so it may outlive the root it came from. Lookups pass the share along
 * even to a missing node, so chained lookups need no checks in between.
 */
#include "platform/json/json_node.h"

#include "engine/base/number_chars.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace platform {

namespace {

// Deepest nesting of arrays and objects, strings skipped; the parser and the printer
// recurse, so a hostile document must not reach them.
int NestingDepth(std::string_view text) {
  // For [{"a":"[["}] the result is 2: the brackets inside the string are not counted.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// The whole text must be the number: " +12.5 " gives 12.5, while "12px", an empty text and a value
// that is not finite give none.
std::optional<double> NumberInText(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FromChars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view text) {
  if (NestingDepth(text) > kMaxDepth) {
    throw JsonError("JSON nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  auto document = std::make_shared<Document>();
  try {
    *document = Document::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw JsonError(e.what());
  }
  // Taken before the move below: the order in which arguments are evaluated is not fixed, so get()
  // inside the call could read an emptied pointer.
  const Document* root = document.get();
  return JsonNode(std::move(document), root);
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return JsonNode(document_, nullptr);
  const auto found = node_->find(key);
  return JsonNode(document_, found == node_->end() ? nullptr : &*found);
}

JsonNode JsonNode::operator[](std::size_t index) const {
  // The kind is checked because size() is 1 for a number, string or boolean, which would let index
  // 0 through.
  if (!node_ || (!node_->is_array() && !node_->is_object()) || index >= node_->size()) {
    return JsonNode(document_, nullptr);
  }
  if (node_->is_array()) return JsonNode(document_, &(*node_)[index]);
  auto it = node_->begin();
  std::advance(it, static_cast<std::ptrdiff_t>(index));
  return JsonNode(document_, &*it);
}

std::vector<JsonNode> JsonNode::Children() const {
  std::vector<JsonNode> children;
  if (!node_ || (!node_->is_array() && !node_->is_object())) return children;
  children.reserve(node_->size());
  for (const auto& child : *node_) children.push_back(JsonNode(document_, &child));
  return children;
}

std::optional<double> JsonNode::AsNumber() const {
  if (!node_) return std::nullopt;
  if (node_->is_number()) return node_->get<double>();
  if (node_->is_string()) return NumberInText(node_->get_ref<const std::string&>());
  return std::nullopt;
}

int JsonNode::AsInt(int whenAbsent) const {
  if (!node_ || node_->is_null()) return whenAbsent;
  if (node_->is_number_integer()) {
    // Exact for every integer, even beyond what a double holds.
    if (node_->is_number_unsigned()) {
      // Unsigned values are handled first, as a very large one would turn negative as an int64;
      // 3000000000 gives 2147483647.
      return static_cast<int>(std::min<std::uint64_t>(node_->get<std::uint64_t>(), std::numeric_limits<int>::max()));
    }
    return static_cast<int>(std::clamp<std::int64_t>(node_->get<std::int64_t>(), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  }
  const std::optional<double> number = AsNumber();
  if (!number) return 0;
  // Clamped while still a double, because converting one outside the int range is undefined; -2.7
  // gives -2 and "1e12" gives 2147483647.
  return static_cast<int>(std::clamp(std::trunc(*number), static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

std::optional<std::string> JsonNode::AsText() const {
  if (!node_ || node_->is_null()) return std::nullopt;
  if (node_->is_string()) return node_->get<std::string>();
  // Compact JSON: true gives "true", and an object its text without added spaces.
  return node_->dump();
}

}  // namespace platform
