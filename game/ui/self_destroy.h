#pragma once
// SelfDestroy: an effect or popup that removes its own object `seconds` after it starts.

#include "engine/core/component.h"

class SelfDestroy : public engine::Component {
 public:
  explicit SelfDestroy(float seconds = 1) : seconds(seconds) {}

  float seconds;

  void Start() override;
};
