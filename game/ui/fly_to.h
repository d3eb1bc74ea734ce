#pragma once
// FlyTo: an interface element that waits `delay` seconds where it was put, then flies on
// a bowed path to the centre of its target's rect in `seconds`, speeding up as it goes,
// and removes its object on arrival: a coin that a reward sends to the gold counter.
// It leaves from where it is drawn when the flight begins and heads for where the
// target is drawn each frame. Without a target it stays put and goes at the same time.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

class FlyTo : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> target;
  float delay = 0;
  float seconds = 0.5f;
  // How far the path bows out to the side, as a share of the way.
  float bow = 0.25f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
  engine::Vector2 start_;  // screen pixels
  bool flying_ = false;
  float age_ = 0;
};
