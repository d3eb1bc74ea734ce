#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

// Press feedback for a button: it shrinks to `pressedScale` while pressed and grows
// back on any release. In automatic mode (the free speed button) it also presses
// itself once per `cooldown` while the speed boost runs and dragging is allowed:
// the press look, its sound, the click of the AutoPressable on the same object, and
// the release 0.2 s later.
class ButtunScaler : public engine::Component {
 public:
  engine::Vector3 pressedScale{0.9f, 0.9f, 0.9f};
  float scaleDuration = 0.1f;
  bool isAuto = false;
  engine::Vector3 originalScale;  // the local scale at start
  engine::Ref<engine::Button> button;
  engine::Ref<engine::RectTransform> rectTransform;
  float cooldown = 0;  // seconds between automatic presses; set in the scene
  float time = 0;      // game-clock time of the last automatic press
  engine::Ref<engine::AudioSource> audio;

  // The pressed and the resting look; a new one replaces the one under way.
  void PressAnimation();
  void ReleaseAnimation();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool AutoPressDue() const;
  void ScaleTo(engine::Vector3 target);
  engine::Routine Scale(engine::Vector3 from, engine::Vector3 target);
  engine::Routine AutoPress();
  float Now() const;

  engine::RoutineId animation_ = 0;
  bool started_ = false;  // originalScale is known
};
