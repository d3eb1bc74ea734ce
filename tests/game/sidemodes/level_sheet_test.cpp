/*
 * Pins the text format of level sheets and what the parser does with bad ones. A level line opens
 * a level, and named values and grid rows fill it. Mistakes are collected as text beside the
 * levels that could be kept, so one bad level need not cost the others.
 */
#include "game/sidemodes/level_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelSheet, ReadsValuesAndRowsOfEachLevel) {
  const LevelSheets sheets = ParseLevelSheets(
      "# comment line\n"
      "level 1\nseconds 30\nink 4.5\n..#\nP.R\n\n"
      "level 2\r\n.\r\n");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(sheets.errors.empty()) << sheets.errors.front();
  ASSERT_EQ(sheets.levels.size(), 2u);
  const LevelSheet& first = sheets.levels[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_FLOAT_EQ(first.Value("seconds", 0), 30);
  EXPECT_FLOAT_EQ(first.Value("ink", 0), 4.5f);
  EXPECT_FLOAT_EQ(first.Value("missing", 7), 7);
  EXPECT_EQ(first.width(), 3);
  EXPECT_EQ(first.height(), 2);
  EXPECT_EQ(first.At(2, 0), '#');
  EXPECT_EQ(first.At(0, 1), 'P');
  // At takes column and row, and gives '\0' outside the grid; with a width of 3, column 3 is the
  // first one past the edge.
  EXPECT_EQ(first.At(3, 0), '\0');
  EXPECT_EQ(first.At(0, -1), '\0');
  // This level has \r\n line ends, and the carriage return must not become a cell.
  EXPECT_EQ(sheets.levels[1].rows, std::vector<std::string>{"."});
}

struct BadSheet {
  const char* text;
  const char* error;  // the start of the one error line
  size_t levelsKept;
};

class BadLevelSheet : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadLevelSheet, IsNamedAndLeftOut) {
  const LevelSheets sheets = ParseLevelSheets(GetParam().text);
  ASSERT_EQ(sheets.errors.size(), 1u);
  // Searching back from position 0 makes rfind a prefix test.
  EXPECT_EQ(sheets.errors.front().rfind(GetParam().error, 0), 0u) << sheets.errors.front();
  EXPECT_EQ(sheets.levels.size(), GetParam().levelsKept);
}

// Levels must count up from 1 without gaps: level 3 after level 1 is left out and level 1 stays. A
// stray line before level 1 costs no level. 1e30 and -3e9 do not fit an int, and are still
// reported as written.
INSTANTIATE_TEST_SUITE_P(Cases, BadLevelSheet,
                         ::testing::Values(BadSheet{"level 1\n...\n..\n", "line 3: a row of 2 cells", 0},
                                           BadSheet{"level 2\n...\n", "line 1: level 2 where level 1", 0},
                                           BadSheet{"level 1\n.\nlevel 3\n.\n", "line 3: level 3 where level 2", 1},
                                           BadSheet{"level 1\nseconds soon\n.\n", "line 2: 'soon' is not a number", 0},
                                           BadSheet{"level 1\nseconds nan\n.\n", "line 2: 'nan' is not a number", 0},
                                           BadSheet{"...\nlevel 1\n.\n", "line 1: a grid row outside a level", 1},
                                           BadSheet{"seconds 3\nlevel 1\n.\n", "line 1: 'seconds' outside a level", 1},
                                           BadSheet{"level 1\n.\nlevel 2\nseconds 3\n", "line 3: level 2 has no grid",
                                                    1},
                                           BadSheet{"level 1.5\n.\n", "line 1: level 1.5 where level 1", 0},
                                           BadSheet{"level 1e30\n.\n", "line 1: level 1e30 where level 1", 0},
                                           BadSheet{"level -3e9\n.\n", "line 1: level -3e9 where level 1", 0}));

}  // namespace
