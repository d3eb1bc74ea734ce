#pragma once

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// One prize sector of the fortune wheel, in wheel order: its weight in the draw, the
// label that shows its prize and the prize actions it runs when it wins.
struct FortuneWheelSector {
  engine::Ref<engine::GameObject> ValueTextObject;  // carries a Text; may be empty
  float RewardValue = 100;                          // authored; the wheel does not read it
  float Probability = 100;                          // weight in the draw
  std::vector<std::function<void()>> RewardCallback;
};

// The sector a draw of `r` (between 0 and the sum of the weights) lands on: the first
// whose running sum of weights reaches r; sector 0 when none does, which only float
// rounding can cause. Needs at least one sector.
int PickSector(const std::vector<FortuneWheelSector>& sectors, float r);

// The angle that brings sector `index` of `count` under the pointer: (360 div count) x
// (index + 1) degrees, whole-number division.
float SectorAngle(int index, int count);
