#pragma once

// Plain records read and write themselves as JSON objects from one field list:
//
//   struct Progress {
//     int speedLevel = 1;
//     double gold = 0;
//     std::optional<std::vector<int>> monstersOnField;
//
//     template <class Visitor>
//     void VisitFields(Visitor& v) {
//       v("speedLevel", speedLevel);
//       v("gold", gold);
//       v("monstersOnField", monstersOnField);
//     }
//   };
//
// ToJson writes the keys compactly in the order listed. FromJson leaves fields
// whose key is missing as they were and ignores keys it doesn't know.
// Field types: bool, integers, float, double, std::string, nested records, and
// std::vector or std::optional of any of them. An empty optional writes no key
// and a missing or null key reads as empty, so "no list" and "empty list" stay
// apart. Numbers read back bit-for-bit; see engine/json_text.h for NaN and
// infinity.

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/json_text.h"

namespace engine {
// A field FromJsonFieldByField could not read: its top-level key, and why.
struct UnreadableField {
  std::string key;
  std::string why;
};

namespace json_record_detail {

struct AnyFieldVisitor {
  template <class Field>
  void operator()(std::string_view, Field&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace json_record_detail

template <class T>
concept JsonRecord = requires(T& record, json_record_detail::AnyFieldVisitor& visitor) {
  record.VisitFields(visitor);
};

namespace json_record_detail {

template <class Field>
void AppendValue(std::string& out, const Field& value);

class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) {}

  template <class Field>
  void operator()(std::string_view key, const Field& value) {
    if constexpr (IsOptional<Field>::value) {
      if (value) (*this)(key, *value);
    } else {
      if (!first_) out_ += ',';
      first_ = false;
      AppendJsonString(out_, key);
      out_ += ':';
      AppendValue(out_, value);
    }
  }

 private:
  std::string& out_;
  bool first_ = true;
};

template <JsonRecord Record>
void AppendRecord(std::string& out, const Record& record) {
  out += '{';
  ObjectWriter writer(out);
  // One field list serves both directions; the writer only reads the fields.
  const_cast<Record&>(record).VisitFields(writer);
  out += '}';
}

template <class Field>
void AppendValue(std::string& out, const Field& value) {
  if constexpr (std::is_same_v<Field, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<Field>) {
    AppendJsonInteger(out, value);
  } else if constexpr (std::is_same_v<Field, float>) {
    AppendJsonFloat(out, value);
  } else if constexpr (std::is_same_v<Field, double>) {
    AppendJsonDouble(out, value);
  } else if constexpr (std::is_same_v<Field, std::string>) {
    AppendJsonString(out, value);
  } else if constexpr (IsVector<Field>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      AppendValue(out, static_cast<const typename Field::value_type&>(element));
    }
    out += ']';
  } else if constexpr (IsOptional<Field>::value) {
    if (value) {
      AppendValue(out, *value);
    } else {
      out += "null";
    }
  } else if constexpr (JsonRecord<Field>) {
    AppendRecord(out, value);
  } else {
    static_assert(kUnsupported<Field>, "this field type can't be written as JSON");
  }
}

// Where a bad value sits, for the error message: "stats.levels[2]".
inline std::string Describe(const std::string& where) { return where.empty() ? std::string("the top level") : where; }

template <class Field>
bool ReadValue(const nlohmann::json& json, Field& out, const std::string& where, std::string& error);

class ObjectReader {
 public:
  ObjectReader(const nlohmann::json& object, const std::string& where, std::string& error)
      : object_(object), where_(where), error_(error) {}

  template <class Field>
  void operator()(std::string_view key, Field& field) {
    if (!error_.empty()) return;
    const auto found = object_.find(key);
    if (found == object_.end()) return;
    const std::string path = where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    ReadValue(*found, field, path, error_);
  }

 private:
  const nlohmann::json& object_;
  const std::string& where_;
  std::string& error_;
};

template <class Field>
bool ReadValue(const nlohmann::json& json, Field& out, const std::string& where, std::string& error) {
  auto expected = [&](const char* kind) {
    error = Describe(where) + ": expected " + kind + ", found " + JsonPreview(json);
    return false;
  };
  if constexpr (std::is_same_v<Field, bool>) {
    if (!json.is_boolean()) return expected("true or false");
    out = json.get<bool>();
  } else if constexpr (std::is_integral_v<Field>) {
    const auto number = ReadJsonInteger<Field>(json);
    if (!number) return expected("an integer in range");
    out = *number;
  } else if constexpr (std::is_same_v<Field, float>) {
    const auto number = ReadJsonFloat(json);
    if (!number) return expected("a number in float range");
    out = *number;
  } else if constexpr (std::is_same_v<Field, double>) {
    const auto number = ReadJsonDouble(json);
    if (!number) return expected("a number");
    out = *number;
  } else if constexpr (std::is_same_v<Field, std::string>) {
    if (!json.is_string()) return expected("a string");
    out = json.get<std::string>();
  } else if constexpr (IsVector<Field>::value) {
    if (!json.is_array()) return expected("a list");
    Field elements;
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename Field::value_type element{};
      if (!ReadValue(json[i], element, where + "[" + std::to_string(i) + "]", error)) return false;
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
  } else if constexpr (IsOptional<Field>::value) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    auto value = out.value_or(typename Field::value_type{});
    if (!ReadValue(json, value, where, error)) return false;
    out = std::move(value);
  } else if constexpr (JsonRecord<Field>) {
    if (!json.is_object()) return expected("an object");
    ObjectReader reader(json, where, error);
    out.VisitFields(reader);
    return error.empty();
  } else {
    static_assert(kUnsupported<Field>, "this field type can't be read from JSON");
  }
  return true;
}

// Reads each top-level field from its own member text, so that one field that can't
// be read leaves only itself unread. Lists are read element by element.
class FieldByFieldReader {
 public:
  FieldByFieldReader(const JsonObjectMembers& members, std::vector<UnreadableField>& unreadable)
      : unreadable_(unreadable) {
    for (const JsonMemberText& member : members.members) {
      std::string error;
      const std::optional<nlohmann::json> key = ParseJson(member.key, error);
      if (!key || !key->is_string()) continue;  // no field has such a name
      const auto [found, isNew] = values_.emplace(key->get<std::string>(), member.value);
      if (!isNew) twice_.push_back(found->first);
    }
  }

  template <class Field>
  void operator()(std::string_view key, Field& field) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    if (std::find(twice_.begin(), twice_.end(), key) != twice_.end()) {
      unreadable_.push_back({std::string(key), std::string(key) + ": the key appears twice"});
      return;
    }
    std::string error;
    const std::optional<nlohmann::json> json = ParseJson(found->second, error);
    if (!json) {
      unreadable_.push_back({std::string(key), std::string(key) + ": " + error});
      return;
    }
    Read(*json, field, std::string(key), std::string(key));
  }

 private:
  template <class Field>
  void Read(const nlohmann::json& json, Field& field, const std::string& key, const std::string& where) {
    if constexpr (IsOptional<Field>::value) {
      if constexpr (IsVector<typename Field::value_type>::value) {
        if (json.is_array()) {
          auto value = field.value_or(typename Field::value_type{});
          Read(json, value, key, where);
          field = std::move(value);
          return;
        }
      }
    } else if constexpr (IsVector<Field>::value) {
      if (json.is_array()) {
        Field elements(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
          std::string error;
          if (!ReadValue(json[i], elements[i], where + "[" + std::to_string(i) + "]", error)) {
            unreadable_.push_back({key, error});
            elements[i] = typename Field::value_type{};
          }
        }
        field = std::move(elements);
        return;
      }
    }
    Field value = field;
    std::string error;
    if (ReadValue(json, value, where, error)) {
      field = std::move(value);
    } else {
      unreadable_.push_back({key, error});
    }
  }

  std::map<std::string, std::string_view, std::less<>> values_;
  std::vector<std::string> twice_;
  std::vector<UnreadableField>& unreadable_;
};

}  // namespace json_record_detail

template <JsonRecord Record>
std::string ToJson(const Record& record) {
  std::string out;
  json_record_detail::AppendRecord(out, record);
  return out;
}

// False for invalid JSON, a top level that isn't an object, or a value of the
// wrong kind; `out` is then left exactly as it was.
template <JsonRecord Record>
bool FromJson(std::string_view text, Record& out, std::string* error = nullptr) {
  std::string problem;
  const std::optional<nlohmann::json> parsed = ParseJson(text, problem);
  Record result = out;
  if (parsed && json_record_detail::ReadValue(*parsed, result, std::string(), problem)) {
    out = std::move(result);
    return true;
  }
  if (error != nullptr) *error = problem;
  return false;
}

// As FromJson, but field by field: a top-level field that can't be read (of the wrong
// kind, out of its type's range, a number no double holds, a key named twice) keeps its
// value in `out` and is described in `unreadable`, while every other field is read; a
// list element that can't be read becomes its type's default, likewise described.
// False, with `out` as it was, only when the text is not one JSON object.
template <JsonRecord Record>
bool FromJsonFieldByField(std::string_view text, Record& out, std::vector<UnreadableField>& unreadable,
                          std::string* error = nullptr) {
  const JsonObjectMembers members = SplitJsonObject(text);
  if (!members.broken.empty()) {
    if (error != nullptr) *error = members.broken;
    return false;
  }
  json_record_detail::FieldByFieldReader reader(members, unreadable);
  out.VisitFields(reader);
  return true;
}

}  // namespace engine
