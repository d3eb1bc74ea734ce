/*
 * Pins down how JsonNode reads JSON text and converts its values. The conversion tests wrap a
 * value as field "f" of a small document, parse it and compare the result with a table. The others
 * walk arrays and objects, follow missing keys and feed the parser text it must reject.
 */
#include "platform/json/json_node.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::JsonNode;

// The fallback applies to a missing key or null alone; other values that are not numbers give 0.
// Fractions are cut toward zero, so -45.9 becomes -45, and numbers beyond the int range stop at
// its nearest end, so 1e12 becomes 2147483647.
TEST(JsonNodeTest, IntConversionOfEachKindOfValue) {
  struct Case {
    const char* value;  // the JSON text of the field; empty for a missing key
    int whenAbsent;
    int expected;
  };
  for (const Case c :
       {Case{"", 30, 30}, Case{"null", 30, 30}, Case{"0", 30, 0}, Case{"\"45\"", 30, 45}, Case{"45.9", 0, 45},
        Case{"-45.9", 0, -45}, Case{"\"-7.5\"", 0, -7}, Case{"\"abc\"", 30, 0}, Case{"true", 30, 0}, Case{"[1]", 30, 0},
        Case{"{}", 30, 0}, Case{"\"\"", 30, 0}, Case{"1e12", 0, 2147483647}, Case{"-1e12", 0, -2147483647 - 1},
        Case{"18446744073709551615", 0, 2147483647},
        // A number followed by anything else is no number at all.
        Case{"\"45abc\"", 30, 0}, Case{"\"45 5\"", 30, 0}, Case{"\" 45 \"", 30, 45}}) {
    const std::string document = *c.value ? std::string(R"({"f":)") + c.value + "}" : "{}";
    EXPECT_EQ(JsonNode::Parse(document)["f"].AsInt(c.whenAbsent), c.expected) << document;
  }
}

// Missing and null both give no text, while an empty JSON string gives text of length zero.
// Numbers, booleans and arrays come back as their JSON text.
TEST(JsonNodeTest, TextConversionOfEachKindOfValue) {
  struct Case {
    const char* value;
    std::optional<std::string> expected;
  };
  for (const Case& c : {Case{"", std::nullopt}, Case{"null", std::nullopt}, Case{"\"a b\"", "a b"}, Case{"\"\"", ""},
                        Case{"53", "53"}, Case{"true", "true"}, Case{"[1,2]", "[1,2]"}}) {
    const std::string document = *c.value ? std::string(R"({"f":)") + c.value + "}" : "{}";
    EXPECT_EQ(JsonNode::Parse(document)["f"].AsText(), c.expected) << document;
  }
}

TEST(JsonNodeTest, ChildrenOfArraysAndObjectsInDocumentOrder) {
  const JsonNode root = JsonNode::Parse(R"({"a":[3,1,2],"o":{"z":1,"a":2,"m":3},"n":5})");
  std::vector<int> fromArray, fromObject;
  for (const JsonNode& child : root["a"].Children()) fromArray.push_back(child.AsInt());
  for (const JsonNode& child : root["o"].Children()) fromObject.push_back(child.AsInt());
  EXPECT_EQ(fromArray, (std::vector<int>{3, 1, 2}));
  // Sorting by key would give 2, 3, 1 here, so this fails if the order of the document is lost.
  EXPECT_EQ(fromObject, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(root["n"].Children().empty());
  EXPECT_TRUE(root["missing"].Children().empty());
  // An integer index on an object picks by position: entry 1 is "a", whose value is 2.
  EXPECT_EQ(root["o"][1].AsInt(), 2);
  EXPECT_EQ(root["a"][2].AsInt(), 2);
  EXPECT_TRUE(root["a"][3].IsMissing());
}

TEST(JsonNodeTest, MissingKeysAreToldFromNullOnes) {
  const JsonNode root = JsonNode::Parse(R"({"n":null})");
  EXPECT_TRUE(root.HasKey("n"));
  EXPECT_TRUE(root["n"].IsNull());
  EXPECT_FALSE(root.HasKey("m"));
  // Indexing a missing node yields another missing node, so a chain of lookups needs no check at
  // each step.
  EXPECT_TRUE(root["m"]["deeper"][0].IsMissing());
  EXPECT_FALSE(root["n"]["x"].HasKey("y"));
}

TEST(JsonNodeTest, BadTextThrowsAJsonError) {
  const std::string tooDeep = std::string(JsonNode::kMaxDepth + 1, '[') + std::string(JsonNode::kMaxDepth + 1, ']');
  for (const std::string& text :
       std::vector<std::string>{"", "{", "{\"a\":1", "not json", "{} {}", "{\"a\":1e999}", tooDeep}) {
    EXPECT_THROW(JsonNode::Parse(text), platform::JsonError) << text.substr(0, 40);
  }
  // Nesting of exactly kMaxDepth is accepted; one level more, as in `tooDeep`, throws.
  EXPECT_NO_THROW(JsonNode::Parse(std::string(JsonNode::kMaxDepth, '[') + std::string(JsonNode::kMaxDepth, ']')));
  // Brackets inside a string are text and do not count as nesting.
  EXPECT_NO_THROW(
      JsonNode::Parse(R"({"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"));
}

}  // namespace
