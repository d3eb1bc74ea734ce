#pragma once
// SelfDestroy: an effect or popup that removes its own object `seconds` after it starts.

#include "engine/core/component.h"

class SelfDestroy : public engine::Component {
 public:
  explicit SelfDestroy(float delay = 1) : seconds(delay) {}

  float seconds;

  void Start() override;
};
