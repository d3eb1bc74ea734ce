/*
 * Tests ParseWheelTable on the wheel text the game ships and on small tables written here. The
 * shipped table must parse without errors, carry some weight and label its sectors consistently
 * with the prizes they pay. The handwritten tables pin down the format: tab-separated columns
 * under a header, and errors that name the line and the value that could not be read.
 */
#include "content/wheel_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/bonus/bonus_names.h"

namespace content {
namespace {

// Labels whose text is filled in by the game, so a row using one of them must leave its text
// column empty.
const std::set<std::string>& LivePrizeLabels() {
  static const std::set<std::string> labels{bonus_names::kHalfPrizeLabel, bonus_names::kFivePrizeLabel,
                                            bonus_names::kThreePrizeLabel, bonus_names::kFifthPrizeLabel};
  return labels;
}

TEST(ShippedWheel, ReadsWithoutErrorsAndEverySectorCanBeLabelledAndDrawn) {
  const auto table = ParseWheelTable(ShippedWheelTable());
  ASSERT_TRUE(table.errors.empty()) << table.errors.front();
  ASSERT_FALSE(table.rows.empty());
  float total = 0;
  // Comparing the two bools with NE acts as an exclusive or: a live label that also has its own
  // text fails, and so does an ordinary label without text.
  for (const WheelSectorRow& row : table.rows) {
    total += row.weight;
    // A label either shows a live prize or has its own text.
    EXPECT_NE(LivePrizeLabels().contains(row.label), !row.text.empty()) << "sector " << row.sector;
  }
  EXPECT_GT(total, 0);
}

// A gold sector's label must show what it pays: the live label of its own prize.
TEST(ShippedWheel, GoldSectorsShowTheirOwnPrize) {
  // Prizes 6 and 7 share one label. Rows paying a prize outside this list are not checked here.
  const std::vector<std::pair<int, std::string>> labelOfPrize = {{2, bonus_names::kHalfPrizeLabel},
                                                                 {5, bonus_names::kFivePrizeLabel},
                                                                 {6, bonus_names::kThreePrizeLabel},
                                                                 {7, bonus_names::kThreePrizeLabel},
                                                                 {8, bonus_names::kFifthPrizeLabel}};
  // The loop binds to a data member of the returned table, which keeps the whole temporary alive
  // until the loop ends.
  for (const WheelSectorRow& row : ParseWheelTable(ShippedWheelTable()).rows) {
    for (const auto& [prize, label] : labelOfPrize) {
      if (row.prize == prize) {
        EXPECT_EQ(row.label, label) << "sector " << row.sector;
      }
    }
  }
}

TEST(WheelTable, ReadsRows) {
  // Covers the optional parts of the format: a comment line before the header, "-" for an empty
  // text, and a last row ending in \r\n that must still give a valid color.
  const auto table = ParseWheelTable(
      "# comment\nsector\tprize\tweight\tlabel\ttext\tcolor\n"
      "0\tReward8\t350\tText (8)\t-\tFFD54F\n1\tReward1\t0.5\tSpeedLabel\tSPEED 30s\t4FC3F7\r\n");
  ASSERT_TRUE(table.errors.empty()) << table.errors.front();
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].prize, 8);
  EXPECT_EQ(table.rows[0].text, "");
  EXPECT_EQ(table.rows[1].text, "SPEED 30s");
  EXPECT_FLOAT_EQ(table.rows[1].weight, 0.5f);
}

TEST(WheelTable, BadLinesAreReportedWithTheirNumbers) {
  const std::string header = "sector\tprize\tweight\tlabel\ttext\tcolor\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0\tReward9\t1\tL\t-\tFFFFFF\n", "line 2: cannot read prize 'Reward9'"},
      {"0\tPrize1\t1\tL\t-\tFFFFFF\n", "line 2: cannot read prize 'Prize1'"},
      {"0\tReward1\t-1\tL\t-\tFFFFFF\n", "line 2: cannot read weight '-1'"},
      {"0\tReward1\t1\t\t-\tFFFFFF\n", "line 2: cannot read an empty label"},
      {"0\tReward1\t1\tL\t-\tFFFFF\n", "line 2: cannot read color 'FFFFF'"},
      {"1\tReward1\t1\tL\t-\tFFFFFF\n", "line 2: sector 1 where 0 comes next"},
      {"0\tReward1\t1\tL\t-\n", "line 2: expected 6 columns, found 5"}};
  // Each row has exactly one fault, so one error is expected, and the faulty row must not appear
  // among the parsed ones.
  for (const auto& [line, error] : cases) {
    const auto table = ParseWheelTable(header + line);
    EXPECT_TRUE(table.rows.empty()) << line;
    ASSERT_EQ(table.errors.size(), 1u) << line;
    EXPECT_EQ(table.errors[0], error);
  }
}

}  // namespace
}  // namespace content
