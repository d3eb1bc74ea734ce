#pragma once
// JsonNode: a read-only node of a parsed JSON document. Index by key or position,
// enumerate children, read a value as a number or text, and tell a missing key from a
// present one. Reading never fails: a key or position that is not there gives a
// missing node, and a missing node reads as absent.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonNode {
 public:
  static constexpr int kMaxDepth = 64;

  // The root of the document; throws JsonError when the text is not one JSON value or
  // nests deeper than kMaxDepth.
  static JsonNode Parse(std::string_view text);

  bool IsMissing() const { return node_ == nullptr; }
  bool IsNull() const { return node_ && node_->is_null(); }
  bool IsObject() const { return node_ && node_->is_object(); }
  bool IsArray() const { return node_ && node_->is_array(); }

  // Missing unless this is an object with that key.
  JsonNode operator[](std::string_view key) const;
  // Missing unless this is an array or object with that many children.
  JsonNode operator[](std::size_t index) const;
  bool HasKey(std::string_view key) const { return !(*this)[key].IsMissing(); }

  // The elements of an array or the values of an object, in document order; none for
  // any other node.
  std::vector<JsonNode> Children() const;

  // A number, or a string that holds one; absent otherwise.
  std::optional<double> AsNumber() const;
  // An int field: missing or null give `whenAbsent`; a number or numeric string is cut
  // toward zero (and held within the int range); any other value gives 0.
  int AsInt(int whenAbsent = 0) const;
  // A text field: a string's content, another value's JSON text; missing or null give
  // an absent text.
  std::optional<std::string> AsText() const;

 private:
  using Document = nlohmann::ordered_json;
  JsonNode(std::shared_ptr<const Document> document, const Document* node)
      : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const Document> document_;
  const Document* node_ = nullptr;
};

}  // namespace platform
