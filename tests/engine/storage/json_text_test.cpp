/*
 * Checks how JSON text is read and how faults in it are described. Texts that ParseJson must
 * refuse run as rows of one parameterized test, so a new case is one more row, and separate tests
 * hold near misses that must still be accepted. The refused rows and the record reader share one
 * length limit for errors, because huge or deeply nested input must not be copied into a message.
 */
#include "engine/storage/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/json_record.h"

namespace engine {
namespace {

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Nested `depth` levels: [[[ ... 1 ... ]]].
std::string NestedLists(int depth) { return Repeated("[", depth) + "1" + Repeated("]", depth); }

// A log line can hold the error: a short sentence, not the document.
constexpr std::size_t kLogLineLimit = 250;

struct HostileText {
  const char* name;
  std::string text;
  const char* because;  // a word the error names
};

class ParseJsonRefuses : public ::testing::TestWithParam<HostileText> {};

TEST_P(ParseJsonRefuses, WithAShortReasonAndNoThrow) {
  std::string error;
  std::optional<nlohmann::json> parsed;
  // The result is declared outside the macro, since a variable declared within its statement would
  // be gone before the checks below.
  ASSERT_NO_THROW(parsed = ParseJson(GetParam().text, error));
  EXPECT_FALSE(parsed);
  EXPECT_NE(error.find(GetParam().because), std::string::npos) << error;
  EXPECT_LE(error.size(), kLogLineLimit) << error;
}

// DeepUnclosed never closes its million brackets yet must be refused as nested, so depth is judged
// before the missing ends matter. The two parse rows hold about a million characters (1 << 20) and
// would break the length limit if the error quoted them whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseJsonRefuses,
    ::testing::Values(HostileText{"DoubleOverflow", "1e309", "overflow"},
                      HostileText{"NegativeOverflowInAList", "[1, -1e400]", "overflow"},
                      HostileText{"OverflowInAnObject", "{\"gold\": 123e999}", "overflow"},
                      HostileText{"DeepLists", NestedLists(100000), "nested"},
                      HostileText{"DeepObjects", Repeated("{\"a\":", 100000) + "1" + Repeated("}", 100000), "nested"},
                      HostileText{"DeepUnclosed", Repeated("[", 1000000), "nested"},
                      HostileText{"OneLevelTooDeep", NestedLists(kMaxJsonDepth + 1), "nested"},
                      HostileText{"DuplicateKey", "{\"gold\": 1, \"gold\": 2}", "twice"},
                      HostileText{"DuplicateKeyInsideAList", "[{\"a\": 1, \"b\": 2, \"a\": 3}]", "twice"},
                      HostileText{"LongUnterminatedString", "\"" + std::string(1 << 20, 'x'), "parse"},
                      HostileText{"LongBadLiteral", std::string(1 << 20, 'n'), "parse"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseJson, AcceptsTheDeepestAllowedAndBracketsInsideStrings) {
  std::string error;
  EXPECT_TRUE(ParseJson(NestedLists(kMaxJsonDepth), error)) << error;
  // Brackets and escaped quotes inside a string are text, not nesting.
  const std::string bracketsInText = "\"" + Repeated("[{", 100000) + "\\\"]\"";
  const auto parsed = ParseJson(bracketsInText, error);
  ASSERT_TRUE(parsed) << error;
  // 100000 pairs of "[{" give 200000 characters, the escaped quote decodes to one and the last
  // bracket is one more.
  EXPECT_EQ(parsed->get<std::string>().size(), 200002u);
}

TEST(ParseJson, TheSameKeyInSeparateObjectsIsFine) {
  std::string error;
  // The key stands in three objects, one of them inside another that has it too, so duplicates
  // must be tracked per object.
  const auto parsed = ParseJson("[{\"a\": 1}, {\"a\": 2, \"b\": {\"a\": 3}}]", error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ((*parsed)[1]["b"]["a"], 3);
}

TEST(JsonPreview, ShowsContainersBySizeAndCutsLongScalars) {
  EXPECT_EQ(JsonPreview(nlohmann::json::array({1, 2, 3})), "a list of 3");
  EXPECT_EQ(JsonPreview(nlohmann::json{{"a", 1}}), "an object of 1 keys");
  EXPECT_EQ(JsonPreview(nlohmann::json(12)), "12");
  const std::string preview = JsonPreview(nlohmann::json(std::string(1000, 'y')), 40);
  // The limit of 40 counts the opening quote, leaving 39 letters; the dots come on top and the
  // closing quote is cut.
  EXPECT_EQ(preview, "\"" + std::string(39, 'y') + "...");
}

struct Level {
  int level = 0;
  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("level", level);
  }
};

// The record reader names the bad value without walking it.
TEST(FromJson, AWrongValueThatIsHugeOrDeepGivesAShortError) {
  // The object around the value adds a level, so kMaxJsonDepth - 1 lists just pass the depth check
  // and the error has to come from the type of the field.
  for (const std::string& value :
       {NestedLists(kMaxJsonDepth - 1), "[" + Repeated("1,", 100000) + "1]", "\"" + std::string(100000, 'z') + "\""}) {
    Level record;
    std::string error;
    EXPECT_FALSE(FromJson("{\"level\": " + value + "}", record, &error));
    EXPECT_NE(error.find("level: expected an integer"), std::string::npos) << error;
    EXPECT_LE(error.size(), kLogLineLimit) << error;
  }
}

}  // namespace
}  // namespace engine
