#pragma once

#include "engine/core/component.h"

// Turns its object about its own z axis by `speed` degrees per game-clock second:
// rays, halos and loading rings.
class Spin : public engine::Component {
 public:
  float speed = 10;

  void Update() override;
};

// The same about its own y axis, for a figure turning on a stand.
class SpinY : public engine::Component {
 public:
  float speed = 10;

  void Update() override;
};
