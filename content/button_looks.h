#pragma once
// How the HUD's buttons and popups move beyond what the widgets draw by themselves: a
// locked button is greyed, the full experience bar pulses and a popup pops in.

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace content {

// Greys its button's image while the button cannot be pressed.
class LockedLook : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Image> image_;
  engine::Color normal_;
};

// The steps of the "ready" pulse and of a popup's pop-in, called by the animator's clip
// events.
class PulseScale : public engine::Component {
 public:
  static constexpr float kGrown = 1.08f;
  static constexpr float kPopSmall = 0.82f;
  static constexpr float kPopBig = 1.04f;
  void Awake() override;
  // Hidden, it drops a shrink still running: shown again it pops in from the start.
  void OnDisable() override;

 private:
  engine::Tween shrinking_;
};

// A looping clip that grows and shrinks a PulseScale object.
std::shared_ptr<const engine::AnimatorController> ReadyPulse();
// A clip played each time the object is shown: small, a little too big, then at rest.
std::shared_ptr<const engine::AnimatorController> PopIn();
// The same pop played once, for an object made where it appears (a monster's figure):
// its animator then switches itself off, so a full field costs nothing per frame.
std::shared_ptr<const engine::AnimatorController> PopInOnce();

}  // namespace content
