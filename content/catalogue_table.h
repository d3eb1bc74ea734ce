#pragma once
// The monster ladders as designers write them: tab-separated tables in content/data/
// (allies.tsv, enemies.tsv), compiled into the game so it needs no data files at run time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tsv_table.h"
#include "engine/base/color.h"
#include "engine/render/figure.h"

namespace content {

// What every row of either ladder says.
struct LadderRow {
  int level = 0;
  std::string name;
  int hp = 0;
  int atk = 0;
  engine::FigureShape shape = engine::FigureShape::Sphere;
  engine::Color color;
};

struct AllyRow : LadderRow {
  double income = 0;
  double mergeReward = 0;
};

struct EnemyRow : LadderRow {
  float reward = 0;
};

// The levels must run 1, 2, 3 ... in order; a gap or a repeat is an error.
ParsedTable<AllyRow> ParseAllyTable(std::string_view text);
ParsedTable<EnemyRow> ParseEnemyTable(std::string_view text);

// The tables shipped with the game.
std::string_view ShippedAllyTable();
std::string_view ShippedEnemyTable();

}  // namespace content
