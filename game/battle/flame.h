#pragma once
// Flame: an effect (a hit spark, an aura) that removes its own object 1.5 s of game time
// after it starts.
#include "engine/core/component.h"

class Flame : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.5f;
  void Start() override;
};

// The background switch of the battle set. Nothing calls it, and it changes nothing:
// the theme switch is ChangeTheme's.
class BGChange : public engine::Component {
 public:
  void Change() {}
};
