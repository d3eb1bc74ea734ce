/*
 * Interns tag names in one table shared by the whole process, built on first use. Making a tag
 * adds an unknown name, while Existing only looks it up, so searching for arbitrary names does not
 * grow the table.
 */
#include "engine/core/tag.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace engine {

namespace {

// Being transparent lets the map be searched with a string_view, without building a string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Names by index (a deque, so the references handed out stay valid) and back.
struct TagTable {
  std::deque<std::string> names{"Untagged"};
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> indices{{"Untagged", 0}};
};

TagTable& Table() {
  static TagTable table;
  return table;
}

}  // namespace

Tag::Tag(std::string_view name) {
  TagTable& table = Table();
  auto it = table.indices.find(name);
  if (it == table.indices.end()) {
    // The index is the count of names before the append, so the two containers must grow together:
    // the first new name gets 1, after "Untagged" at 0.
    it = table.indices.emplace(std::string(name), static_cast<std::uint32_t>(table.names.size())).first;
    table.names.emplace_back(name);
  }
  index_ = it->second;
}

std::optional<Tag> Tag::Existing(std::string_view name) {
  const TagTable& table = Table();
  const auto it = table.indices.find(name);
  if (it == table.indices.end()) return std::nullopt;
  return Tag(it->second);
}

const std::string& Tag::name() const { return Table().names[index_]; }

}  // namespace engine
