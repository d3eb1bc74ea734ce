#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"

// Bobs an object: it rises by `amount` in `duration` seconds and sinks back in as many,
// both with a quadratic ease-out, then starts over. A check every quarter `duration`
// starts the next bob once no tween of the object runs, from the remembered resting
// place. An interface object moves on the screen (amount in pixels, as its world
// height on an overlay canvas), any other object in world height. While the player
// wants less motion it rests in place.
class UpDown : public engine::Component {
 public:
  float duration = 0.5f;
  float amount = 30;

  void Start() override;

 private:
  void MoveStep();
  float Height() const;
  void SetHeight(float height);

  engine::Vector2 restingAnchoredPosition_;
};
