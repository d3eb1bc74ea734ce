/*
 * Checks that records turn into JSON and back without loss, and that a text which doesn't fit is
 * refused as a whole. A record lists its fields once in VisitFields, and that list serves writing,
 * reading and, through KeyCollector, the tests themselves. Everything covers the supported field
 * types and FilledEverything gives it values that are hard to carry over, while Numbers isolates
 * the two floating-point types. Equality treats 0.0 and -0.0 as the same, so tests that care about
 * exact numbers compare bit patterns.
 */
#include "engine/storage/json_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace engine {
namespace {

struct Progress {
  int speedLevel = 1;
  double gold = 0;

  // The visitor gets each field by reference, so the same list can read a field or assign to it.
  // The order of the calls is the order of the keys in the text.
  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("speedLevel", speedLevel);
    v("gold", gold);
  }
};

struct Stats {
  int level = 1;
  double power = 2.5;
  std::vector<float> weights;

  bool operator==(const Stats&) const = default;

  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("level", level);
    v("power", power);
    v("weights", weights);
  }
};

// The defaults are mostly neither zero nor empty, so a field that was skipped or reset can be told
// from one that was read.
struct Everything {
  int count = 7;
  bool enabled = true;
  float ratio = 0.25f;
  double gold = 1234.5;
  std::string name = "murkle";
  std::int64_t bigNumber = 0;
  std::uint64_t hugeNumber = 0;
  std::vector<int> levels{1, 2, 3};
  std::vector<bool> flags;
  std::vector<double> prices;
  std::vector<std::string> tags;
  Stats stats;
  std::vector<Stats> team;
  // An optional field has a state of its own for a missing key, apart from an empty list or a
  // zero.
  std::optional<std::vector<int>> monstersOnField;
  std::optional<int> bestWave;

  bool operator==(const Everything&) const = default;

  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("count", count);
    v("enabled", enabled);
    v("ratio", ratio);
    v("gold", gold);
    v("name", name);
    v("bigNumber", bigNumber);
    v("hugeNumber", hugeNumber);
    v("levels", levels);
    v("flags", flags);
    v("prices", prices);
    v("tags", tags);
    v("stats", stats);
    v("team", team);
    v("monstersOnField", monstersOnField);
    v("bestWave", bestWave);
  }
};

// Every field differs from its default, so a round trip into a fresh record fails if one is
// dropped.
Everything FilledEverything() {
  Everything record;
  record.count = -42;
  record.enabled = false;
  record.ratio = 0.1f;
  record.gold = 1e300;
  record.name = "quote \" backslash \\ newline \n control \x01 unicode \u221E\u00F6";
  // This and the maximum below are the ends of the 64-bit ranges. A double holds whole numbers
  // exactly only up to 2^53, so a reader that went through one would lose the maximum.
  record.bigNumber = std::numeric_limits<std::int64_t>::min();
  record.hugeNumber = std::numeric_limits<std::uint64_t>::max();
  // The default is {1, 2, 3}, so reading an empty list must replace the old elements and not
  // append to them.
  record.levels = {};
  record.flags = {true, false, true};
  record.prices = {0.1, -2.5, 1e-300};
  record.tags = {"", "a", "b c"};
  record.stats = {3, 0.3, {1.5f, -0.0f}};
  record.team = {{1, 2.0, {}}, {9, -1e10, {3.25f}}};
  record.monstersOnField = std::vector<int>{4, 0, -1};
  record.bestWave = 17;
  return record;
}

struct Numbers {
  float single = 0;
  double wide = 0;

  template <class Visitor>
  void VisitFields(Visitor& v) {
    v("single", single);
    v("wide", wide);
  }
};

// Reads into a fresh record, so a value that was not read shows up as 0.
Numbers RoundTrip(Numbers numbers) {
  Numbers read;
  const std::string text = ToJson(numbers);
  EXPECT_TRUE(FromJson(text, read)) << text;
  return read;
}

// Independent of std::to_chars: the %g text with the fewest digits that reads
// back unchanged. The written text may pick another layout, but never a longer one.
template <class Real>
std::string ShortestPrintfText(Real value) {
  // Ends after at most 9 digits for a float and 17 for a double, which always suffice to read a
  // finite value back. NaN never equals itself and would loop forever, so callers must pass finite
  // values.
  for (int digits = 1;; ++digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // A float is parsed directly as one; going through double could round twice and give a
    // neighbour.
    const Real read =
        std::is_same_v<Real, float> ? std::strtof(text, nullptr) : static_cast<Real>(std::strtod(text, nullptr));
    if (read == value) return text;
  }
}

// The raw text of a number field in compact JSON.
std::string NumberText(const std::string& json, const std::string& key) {
  // The 3 counts the two quotes and the colon. In {"single":0.1,"wide":0.1} the key "single" is
  // found at 1, so the number starts at 1 + 6 + 3 = 10 and ends before the comma at 13. The key
  // must be present.
  const std::size_t start = json.find("\"" + key + "\":") + key.size() + 3;
  return json.substr(start, json.find_first_of(",}", start) - start);
}

// A visitor that notes the keys and leaves the values alone, which gives the declared order to
// compare with.
struct KeyCollector {
  std::vector<std::string> keys;
  template <class Field>
  void operator()(std::string_view key, Field&) {
    keys.emplace_back(key);
  }
};

TEST(JsonRecord, WritesCompactlyInDeclarationOrder) {
  Progress progress;
  progress.gold = 1234.5;
  EXPECT_EQ(ToJson(progress), R"({"speedLevel":1,"gold":1234.5})");
}

TEST(JsonRecord, KeysFollowTheFieldList) {
  Everything record = FilledEverything();
  KeyCollector declared;
  record.VisitFields(declared);

  // ordered_json keeps keys in the order of the text; plain nlohmann::json would sort them and
  // hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(ToJson(record));
  std::vector<std::string> written;
  for (const auto& [key, value] : json.items()) {
    written.push_back(key);
  }
  EXPECT_EQ(written, declared.keys);
}

TEST(JsonRecord, EverySupportedTypeRoundTrips) {
  const Everything written = FilledEverything();
  Everything read;
  std::string error;
  ASSERT_TRUE(FromJson(ToJson(written), read, &error)) << error;
  EXPECT_EQ(read, written);
  // The comparison above would accept 0.0 here, so the sign of the zero is checked by its bits.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.stats.weights[1]), std::bit_cast<std::uint32_t>(-0.0f));
}

TEST(JsonRecord, PointOneFloatAndHugeDoubleReadBackExactly) {
  const Numbers read = RoundTrip({0.1f, 1e300});
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.single), std::bit_cast<std::uint32_t>(0.1f));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read.wide), std::bit_cast<std::uint64_t>(1e300));
  // The float is written with the digits a float needs: widened to double first, it would read
  // 0.10000000149011612.
  EXPECT_EQ(ToJson(Numbers{0.1f, 0.1}), R"({"single":0.1,"wide":0.1})");
}

TEST(JsonRecord, EdgeNumbersReadBackBitForBit) {
  using F = std::numeric_limits<float>;
  using D = std::numeric_limits<double>;
  // Covers signed zeros, the smallest normal and subnormal values and both ends of the range.
  // 16777217 is 2^24 + 1 and 9007199254740993 is 2^53 + 1: the first whole numbers their types
  // can't hold, so the literals are already rounded.
  const Numbers cases[] = {{-0.0f, -0.0},
                           {F::min(), D::min()},
                           {F::denorm_min(), D::denorm_min()},
                           {F::max(), D::max()},
                           {F::lowest(), D::lowest()},
                           {16777217.0f, 9007199254740993.0},
                           {1e10f, 1e22},
                           {3.4e-39f, 123456789012345678.0}};
  for (const Numbers& numbers : cases) {
    const Numbers read = RoundTrip(numbers);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.single), std::bit_cast<std::uint32_t>(numbers.single))
        << numbers.single;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.wide), std::bit_cast<std::uint64_t>(numbers.wide)) << numbers.wide;
  }
}

TEST(JsonRecord, AnyFiniteBitPatternReadsBackInItsShortestText) {
  // The fixed seed gives the same patterns on each run, so a failure can be repeated.
  std::mt19937_64 bits(20261217);
  for (int i = 0; i < 20000; ++i) {
    const Numbers numbers{std::bit_cast<float>(static_cast<std::uint32_t>(bits())),
                          std::bit_cast<double>(static_cast<std::uint64_t>(bits()))};
    // Random bits also form infinities and NaN, in roughly 1 of 256 floats and 1 of 2048 doubles.
    // These have no JSON number and would keep ShortestPrintfText from ending.
    if (!std::isfinite(numbers.single) || !std::isfinite(numbers.wide)) continue;
    const Numbers read = RoundTrip(numbers);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read.single), std::bit_cast<std::uint32_t>(numbers.single));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read.wide), std::bit_cast<std::uint64_t>(numbers.wide));

    const std::string text = ToJson(numbers);
    ASSERT_LE(NumberText(text, "single").size(), ShortestPrintfText(numbers.single).size()) << text;
    ASSERT_LE(NumberText(text, "wide").size(), ShortestPrintfText(numbers.wide).size()) << text;
  }
}

TEST(JsonRecord, NonFiniteNumbersWriteValidJsonAndReadBack) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (const float value : {kInfinity, -kInfinity, std::numeric_limits<float>::quiet_NaN()}) {
    const Numbers numbers{value, static_cast<double>(value)};
    ASSERT_TRUE(nlohmann::json::accept(ToJson(numbers))) << ToJson(numbers);
    const Numbers read = RoundTrip(numbers);
    // NaN is unequal even to itself, so it needs its own check.
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(read.single));
      EXPECT_TRUE(std::isnan(read.wide));
    } else {
      EXPECT_EQ(read.single, value);
      EXPECT_EQ(read.wide, static_cast<double>(value));
    }
  }
}

TEST(JsonRecord, MissingKeysKeepTheirValues) {
  const Everything original = FilledEverything();
  Everything record = original;
  ASSERT_TRUE(FromJson("{}", record));
  EXPECT_EQ(record, original);

  // The nested object is merged, not replaced: level becomes 8 while power and weights keep their
  // values. The unknown key is passed over without an error.
  ASSERT_TRUE(FromJson(R"({"count":5,"stats":{"level":8},"unknown":[1]})", record));
  Everything expected = original;
  expected.count = 5;
  expected.stats.level = 8;
  EXPECT_EQ(record, expected);
}

TEST(JsonRecord, OptionalTellsAMissingListFromAnEmptyOne) {
  Everything record;
  ASSERT_TRUE(FromJson("{}", record));
  EXPECT_FALSE(record.monstersOnField.has_value());

  ASSERT_TRUE(FromJson(R"({"monstersOnField":[]})", record));
  ASSERT_TRUE(record.monstersOnField.has_value());
  EXPECT_TRUE(record.monstersOnField->empty());

  // The list is present from the step before, so null must clear it and not just leave it as it
  // was.
  ASSERT_TRUE(FromJson(R"({"monstersOnField":null})", record));
  EXPECT_FALSE(record.monstersOnField.has_value());

  record.monstersOnField.reset();
  record.bestWave.reset();
  const auto written = nlohmann::json::parse(ToJson(record));
  EXPECT_FALSE(written.contains("monstersOnField"));
  EXPECT_FALSE(written.contains("bestWave"));
}

TEST(JsonRecord, InvalidJsonOrNonObjectIsRefused) {
  // The last four are valid JSON but not objects, so parsing alone would not refuse them.
  for (const char* text :
       {"", "{", "not json", "{\"count\":1} trailing", "{\"count\":}", "[1]", "42", "null", "\"text\""}) {
    const Everything original = FilledEverything();
    Everything record = original;
    std::string error;
    EXPECT_FALSE(FromJson(text, record, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(record, original) << text;
  }
}

TEST(JsonRecord, WrongValueKindIsAnErrorNamingTheField) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Values must fit the field without loss: 3000000000 is above the int maximum of 2147483647, -1
  // has no unsigned form and 1e300 is beyond a float. The expected path uses dots for nested
  // records and brackets for positions counted from 0, so team[1].level is the second member's
  // level.
  for (const Case c :
       {Case{R"({"count":"many"})", "count"}, Case{R"({"count":1.5})", "count"}, Case{R"({"count":true})", "count"},
        Case{R"({"count":3000000000})", "count"}, Case{R"({"hugeNumber":-1})", "hugeNumber"},
        Case{R"({"enabled":1})", "enabled"}, Case{R"({"ratio":1e300})", "ratio"}, Case{R"({"gold":"lots"})", "gold"},
        Case{R"({"gold":null})", "gold"}, Case{R"({"name":5})", "name"}, Case{R"({"levels":{}})", "levels"},
        Case{R"({"levels":[1,"x"]})", "levels[1]"}, Case{R"({"stats":[]})", "stats"},
        Case{R"({"stats":{"weights":[true]}})", "stats.weights[0]"},
        Case{R"({"team":[{},{"level":"x"}]})", "team[1].level"}, Case{R"({"monstersOnField":5})", "monstersOnField"}}) {
    const Everything original = FilledEverything();
    Everything record = original;
    std::string error;
    // Skipping the opening brace of the case puts a good field in front, as in
    // {"bestWave":99,"count":"many"}. The record holds 17 there, so a reader that stored fields as
    // it went would leave 99 behind.
    EXPECT_FALSE(FromJson(std::string(R"({"bestWave":99,)") + (c.text + 1), record, &error)) << c.text;
    // The colon makes the match exact: an error at "stats.weights[0]" would not pass for "stats".
    EXPECT_TRUE(error.starts_with(std::string(c.where) + ":")) << c.text << " -> " << error;
    EXPECT_EQ(record, original) << "nothing is taken from a refused text: " << c.text;
  }
}

}  // namespace
}  // namespace engine
