#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"

// The wheel's free spin button: greyed out with the cooldown as its label while the
// free spin is not ready, "SPIN" and pressable once it is.
class SpinFreeBtn : public engine::Component {
 public:
  // Before the central record's tick, so the frame of a free spin shows the whole
  // cooldown ("05:00"), not the cooldown less that frame.
  static constexpr int kExecutionOrder = GameValues::kExecutionOrder - 1;

  engine::Ref<engine::Button> button;       // on its own object
  engine::Ref<engine::Text> text;           // the label of child 1
  engine::Ref<engine::Image> disableImage;  // the cover of child 0

  void Start() override;
  void Update() override;
};

// The badge on the HUD wheel button, shown while a free spin is ready; the button
// pulses meanwhile and rests at its own size otherwise.
class SpinNotify : public engine::Component {
 public:
  engine::Ref<engine::Image> image;              // its own
  engine::Ref<engine::Animator> parentAnimator;  // the HUD button's

  void Start() override;
  void Update() override;
};
