#pragma once

#include "engine/core/component.h"

// Keeps an interface object on a circle round its parent's centre, at a fixed angle
// from the parent's turn about z: labels riding on a turning wheel stay upright and
// readable while they go round with it. The parent's rect ignores its rotation, so the
// label is moved rather than turned.
class Orbit : public engine::Component {
 public:
  float radius = 100;  // canvas units
  float angle = 90;    // degrees counter-clockwise from the right, at parent rotation 0

  void LateUpdate() override;
};
