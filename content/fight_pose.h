#pragma once
// FightPose: moves a battle model's body as its fight animation plays, since the figures
// have no skeleton: a bob while walking, breathing in guard, a lunge with a squash for a
// punch, a lean and a sweep for a kick, a jump for a victory, a fall flat for a defeat,
// and a short recoil whenever the model's side loses hit points.
#include <cmath>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

class BattleField;

namespace content {

class FightPose : public engine::Component {
 public:
  // After the animator, so the pose shows the state it has just entered.
  static constexpr int kExecutionOrder = 1001;
  bool isAlly = true;

  void Start() override;
  void LateUpdate() override;

 private:
  float OwnHitPoints() const;

  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::GameObject> body_;
  engine::Vector3 restPosition_;
  float lastHitPoints_ = NAN;
  float recoil_ = 0;  // seconds of recoil left
};

}  // namespace content
