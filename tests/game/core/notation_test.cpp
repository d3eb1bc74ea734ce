#include "game/core/notation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/locale.h"
#include "game/core/game_values.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The notation in use is process-wide: each test leaves it as it found it.
class NotationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetCurrentNotation(Notation::Letters);
    engine::Locale::SetCurrent(engine::Locale::EnUs());
  }
};

struct Row {
  double amount;
  const char* letters;
  const char* scientific;
  const char* engineering;
};

// Each row through the game's one formatter, in each notation.
void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.amount);
    SetCurrentNotation(Notation::Letters);
    EXPECT_EQ(GameValues::FormatNumber(row.amount), row.letters);
    SetCurrentNotation(Notation::Scientific);
    EXPECT_EQ(GameValues::FormatNumber(row.amount), row.scientific);
    SetCurrentNotation(Notation::Engineering);
    EXPECT_EQ(GameValues::FormatNumber(row.amount), row.engineering);
  }
}

TEST_F(NotationTest, EveryNotationOnTheFormattersCases) {
  ExpectRows({
      // Below 1000 every notation prints the floored amount, as the letters do.
      {0, "0", "0", "0"},
      {12.7, "12", "12", "12"},
      {999.5, "999", "999", "999"},
      {std::nextafter(1000.0, 0.0), "1000", "1000", "1000"},  // 1000 once in float
      {-12.7, "-13", "-13", "-13"},
      {-1e300, "-∞", "-∞", "-∞"},
      {-kInfinity, "-∞", "-∞", "-∞"},
      {std::nan(""), "NaN", "NaN", "NaN"},
      // From 1000 on: three significant digits, halves away from zero.
      {1000, "1.0K", "1.00e3", "1.00E3"},
      {1500, "1.5K", "1.50e3", "1.50E3"},
      {1250, "1.3K", "1.25e3", "1.25E3"},
      {1125, "1.1K", "1.13e3", "1.13E3"},
      {55000, "55.0K", "5.50e4", "55.0E3"},
      {123456789, "123.5M", "1.23e8", "123E6"},
      // A rounding up to the next power of ten moves the exponent on; the letters
      // keep their "1000.0K".
      {9995, "10.0K", "1.00e4", "10.0E3"},
      {999950, "1000.0K", "1.00e6", "1.00E6"},
      {1e6, "1.0M", "1.00e6", "1.00E6"},
      {2.5e15, "2.5aa", "2.50e15", "2.50E15"},
      {1.5e16, "15.0aa", "1.50e16", "15.0E15"},
      {1.5e17, "150.0aa", "1.50e17", "150E15"},
      {DBL_MAX, "179.8vt", "1.80e308", "180E306"},
      {kInfinity, "∞zz", "∞", "∞"},
  });
}

TEST_F(NotationTest, TheLocalesDecimalSeparator) {
  engine::Locale::SetCurrent(engine::Locale::DeDe());
  ExpectRows({
      {1500, "1,5K", "1,50e3", "1,50E3"},
      {1.5e16, "15,0aa", "1,50e16", "15,0E15"},
      {1.5e17, "150,0aa", "1,50e17", "150E15"},
  });
}

TEST_F(NotationTest, FiguresKeepTheirPlainDigitsInLetters) {
  // Attack and the collection's hit points have always read as plain digits; the other
  // notations write them as amounts, the small ones alike.
  EXPECT_EQ(FigureText(229405235, "229405235"), "229405235");
  SetCurrentNotation(Notation::Scientific);
  EXPECT_EQ(FigureText(229405235, "229405235"), "2.29e8");
  EXPECT_EQ(FigureText(412, "412"), "412");
  SetCurrentNotation(Notation::Engineering);
  EXPECT_EQ(FigureText(229405235, "229405235"), "229E6");
}

}  // namespace
