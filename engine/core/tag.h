#pragma once
// Tag: an interned object tag. The name is looked up once, when the tag is made; from
// then on tags compare and index as small numbers, so a search by tag in the frame does
// no string work. Every name maps to one tag for the life of the process.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Tag {
 public:
  // "Untagged", the tag every object starts with.
  Tag() = default;
  explicit Tag(std::string_view name);
  // The tag of that name if one was ever made, without making one.
  static std::optional<Tag> Existing(std::string_view name);

  const std::string& name() const;
  std::uint32_t index() const { return index_; }
  bool operator==(const Tag&) const = default;

 private:
  explicit Tag(std::uint32_t index) : index_(index) {}

  std::uint32_t index_ = 0;
};

}  // namespace engine
