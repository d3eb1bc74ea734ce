#pragma once
// How the HUD's buttons look and sound beyond what the widgets draw by themselves: a
// locked button is greyed, the full experience bar pulses, and every press clicks.

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"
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

// The steps of the "ready" pulse, called by the animator's clip events.
class PulseScale : public engine::Component {
 public:
  static constexpr float kGrown = 1.08f;
  void Awake() override;
};

// A looping clip that grows and shrinks a PulseScale object.
std::shared_ptr<const engine::AnimatorController> ReadyPulse();

// Every press of the button plays the click sound (while sound is on).
void AddClickSound(engine::World& world, engine::GameObject& buttonObject);

}  // namespace content
