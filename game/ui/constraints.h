#pragma once

#include "engine/core/component.h"

// Pins its object to the world origin every frame, whatever its parent does.
class Constraint : public engine::Component {
 public:
  void Update() override;
};

// Keeps its object horizontally centred on its parent every frame; height and depth
// stay its own.
class CóntraintCenter : public engine::Component {
 public:
  void Update() override;
};
