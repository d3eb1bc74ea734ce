/*
 * Checks the tab-separated ally and enemy tables, first the shipped ones and then small ones
 * written in the tests. Parsing returns rows together with error texts, so the tests look at the
 * errors before they rely on the rows.
 */
#include <gtest/gtest.h>

#include "content/catalogue_table.h"

#include <set>

namespace content {
namespace {

TEST(ShippedCatalogue, ReadsWithoutErrorsAndIsLongEnough) {
  const auto allies = ParseAllyTable(ShippedAllyTable());
  const auto enemies = ParseEnemyTable(ShippedEnemyTable());
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(allies.errors.empty()) << allies.errors.front();
  EXPECT_TRUE(enemies.errors.empty()) << enemies.errors.front();
  EXPECT_EQ(allies.rows.size(), 30u);
  EXPECT_GE(enemies.rows.size(), 60u);
}

// Merging two monsters must never lower what the field earns.
TEST(ShippedCatalogue, EveryMergeRaisesIncome) {
  const auto allies = ParseAllyTable(ShippedAllyTable()).rows;
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // table.
  for (size_t i = 0; i + 1 < allies.size(); ++i) {
    // Strictly more than double: an income of 5 needs more than 10 at the next level, and an equal
    // sum fails.
    EXPECT_GT(allies[i + 1].income, 2 * allies[i].income) << "level " << allies[i + 1].level;
  }
}

TEST(ShippedCatalogue, NamesAreUnique) {
  // One set for both tables, so an ally and an enemy may not share a name either. insert() gives
  // false in second for a name already there.
  std::set<std::string> names;
  for (const auto& row : ParseAllyTable(ShippedAllyTable()).rows)
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  for (const auto& row : ParseEnemyTable(ShippedEnemyTable()).rows)
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
}

TEST(CatalogueTable, ReadsCommentsHeaderAndRows) {
  // The header line ends in a carriage return and a line feed, the rows in a line feed alone; both
  // endings must be read.
  const auto table = ParseAllyTable(
      "# a comment\nlevel\tname\thp\tatk\tincome\tmergeReward\tshape\tcolor\r\n"
      "1\tOne\t10\t2\t5\t52\tBox\tFF8000\n2\tTwo\t20\t4\t12.5\t166\tSphere\t0000FF\n");
  ASSERT_TRUE(table.errors.empty()) << table.errors.front();
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1].name, "Two");
  EXPECT_DOUBLE_EQ(table.rows[1].income, 12.5);
  EXPECT_EQ(table.rows[0].shape, engine::FigureShape::Box);
  // The middle pair of FF8000 is hexadecimal 80, which is 128 of 255.
  EXPECT_FLOAT_EQ(table.rows[0].color.g, 128 / 255.0f);
}

TEST(CatalogueTable, BadLinesAreReportedWithTheirNumbers) {
  const std::string header = "level\tname\thp\tatk\tincome\tmergeReward\tshape\tcolor\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1\tOne\t10\t2\t5\t52\tBox\n", "line 2: expected 8 columns, found 7"},
      {"1\tOne\tten\t2\t5\t52\tBox\tFF8000\n", "line 2: cannot read hp 'ten'"},
      {"1\tOne\t10\t2\t5\t52\tCone\tFF8000\n", "line 2: cannot read shape 'Cone'"},
      {"1\tOne\t10\t2\t5\t52\tBox\tFF80\n", "line 2: cannot read color 'FF80'"},
      {"2\tTwo\t10\t2\t5\t52\tBox\tFF8000\n", "line 2: level 2 where 1 comes next"},
      {"1\t\t10\t2\t5\t52\tBox\tFF8000\n", "line 2: cannot read an empty name"},
  };
  for (const auto& [line, error] : cases) {
    const auto table = ParseAllyTable(header + line);
    ASSERT_EQ(table.errors.size(), 1u) << line;
    EXPECT_EQ(table.errors[0], error);
    EXPECT_TRUE(table.rows.empty());
  }
}

}  // namespace
}  // namespace content
