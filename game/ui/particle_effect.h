#pragma once
// ParticleEffect: marks a short-lived decorative effect (a burst, a flame). While the
// player wants less motion the effect removes itself as it appears, before it is ever
// drawn; whoever made it may still place it in that frame.

#include "engine/core/component.h"

class ParticleEffect : public engine::Component {
 public:
  void Awake() override;
};
