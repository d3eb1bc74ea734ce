#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The showcase's dances as motion. The engine's animators switch states but pose
// nothing, so this moves the model below its object by its animator's state: a bounce,
// a sway, a spin, a side step, a squash and a bow, each once per loop of the state.
// While the player wants less motion the model stands in its rest pose.
class DancePose : public engine::Component {
 public:
  // After the animators have taken this frame's transitions.
  static constexpr int kExecutionOrder = engine::Animator::kExecutionOrder + 1;
  static constexpr int kDances = 6;

  // The name of dance `index`'s state in the dance controller.
  static std::string StateName(int index);

  void LateUpdate() override;

 private:
  struct Rest {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
  };

  engine::Ref<engine::GameObject> model_;  // the model the rest pose belongs to
  Rest rest_;
};
