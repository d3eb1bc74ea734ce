#pragma once
// The fortune wheel's sectors as designers write them: content/data/wheel_sectors.tsv,
// compiled into the game.

#include <string>
#include <string_view>

#include "content/tsv_table.h"
#include "engine/base/color.h"

namespace content {

struct WheelSectorRow {
  int sector = 0;
  int prize = 0;  // the prize action's number: 1 for Reward1 ... 8 for Reward8
  float weight = 0;
  std::string label;  // the label object's name
  std::string text;   // its fixed text; empty for a live prize label
  engine::Color color;
};

ParsedTable<WheelSectorRow> ParseWheelTable(std::string_view text);

std::string_view ShippedWheelTable();

}  // namespace content
