#pragma once
// PortraitLens: keeps a portrait camera on a fighter's head and shoulders while it
// walks, lunges and falls, framed for its size, so the stat panel's picture always
// shows that fighter.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

namespace content {

class PortraitLens : public engine::Component {
 public:
  // After the fight's poses have moved the figures.
  static constexpr int kExecutionOrder = 1003;

  engine::Ref<engine::GameObject> side;  // the battle side whose model it frames
  float towardsMiddle = 1;               // +1 for the left side, -1 for the right

  void LateUpdate() override;
};

}  // namespace content
