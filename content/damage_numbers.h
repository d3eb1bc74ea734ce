#pragma once
// DamageNumbers: every blow a fighter takes shows as a number rising from its head on
// the battle screen, the hit points it lost. It watches the battle controller's hit
// points, so every kind of blow shows and none is counted twice.

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

class BattleField;

namespace content {

class DamageNumbers : public engine::Component {
 public:
  // After the controller's frame tick and the blows its routines deal.
  static constexpr int kExecutionOrder = 1002;
  static constexpr float kSeconds = 0.8f;  // a number's time on screen

  engine::Ref<BattleField> field;
  engine::Ref<engine::Camera> camera;  // the view the fighters are drawn through

  void LateUpdate() override;

 private:
  void Show(float amount, bool onAlly);

  float lastAlly_ = NAN;
  float lastEnemy_ = NAN;
  // Blows that come close together stack their numbers upwards, so each stays readable.
  struct Stack {
    double lastShown = -1;  // game time
    int height = 0;
  };
  Stack allyStack_, enemyStack_;
};

}  // namespace content
