/*
 * Moves a fighter's body in code: each frame the animator's state and time become an offset, a
 * scale and a lean of the model's first child. A drop in the fighter's hit points lays a short
 * recoil on top. Start must run first, since it records the rest position that every pose is added
 * to.
 */
#include "content/fight_pose.h"

#include <algorithm>
#include <numbers>

#include "content/fight_animations.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/battle/battle_field.h"

namespace content {

namespace {

constexpr float kRecoilSeconds = 0.2f;
constexpr float kPi = std::numbers::pi_v<float>;

struct Pose {
  engine::Vector3 offset;  // forward is +z, the way the model faces
  engine::Vector3 scale{1, 1, 1};
  float lean = 0;  // degrees about the model's side axis
};

// phase is the fraction of the current loop, from 0 up to 1; loops is the uncut time, which keeps
// counting.
Pose PoseOf(FightMove move, float phase, float loops) {
  const float arc = std::sin(kPi * phase);  // 0 at both ends, 1 halfway
  switch (move) {
    case FightMove::Walk:
      // The absolute value turns one sine wave into two hops per loop, highest at phases 0.25 and
      // 0.75.
      return {{0, 0.08f * std::abs(std::sin(2 * kPi * phase)), 0}};
    case FightMove::Guard:
      return {{0, 0, 0}, {1, 1 + 0.04f * std::sin(2 * kPi * phase), 1}};
    case FightMove::Punch:
      return {{0, 0, 0.45f * arc}, {1 + 0.12f * arc, 1 - 0.12f * arc, 1 + 0.12f * arc}};
    case FightMove::Kick:
      return {{0, 0.15f * arc, 0.3f * arc}, {1, 1, 1}, -25 * arc};
    case FightMove::Victory:
      return {{0, 0.6f * arc, 0.2f * arc}, {1 - 0.1f * arc, 1 + 0.15f * arc, 1 - 0.1f * arc}};
    case FightMove::Defeat:
      return {{0, 0, -0.3f * phase}, {1 + 0.3f * phase, 1 - 0.6f * phase, 1 + 0.3f * phase}, 30 * phase};
    case FightMove::Down:
      // The values Defeat reaches as its phase nears 1 (scale 1 - 0.6 = 0.4, lean 30), so the body
      // stays as it fell. Change both together.
      return {{0, 0, -0.3f}, {1.3f, 0.4f, 1.3f}, 30};
    case FightMove::EndPose:
      return {{0, 0.1f * std::abs(std::sin(2 * kPi * loops)), 0}, {1.1f, 1.1f, 1.1f}};
    case FightMove::Stand:
      break;
  }
  return {};
}

}  // namespace

void FightPose::Start() {
  animator_ = gameObject().GetComponent<engine::Animator>();
  body_ = gameObject().GetChild(0);
  if (body_) restPosition_ = body_->transform().localPosition();
}

float FightPose::OwnHitPoints() const {
  const BattleField* field = BattleField::instance.get();
  // Comparisons with NAN are false, so without a battle no recoil starts.
  if (!field) return NAN;
  return isAlly ? field->allyHp : field->enemyHp;
}

void FightPose::LateUpdate() {
  if (!body_ || !animator_) return;
  const float hitPoints = OwnHitPoints();
  if (hitPoints < lastHitPoints_) recoil_ = kRecoilSeconds;
  lastHitPoints_ = hitPoints;
  recoil_ = std::max(0.0f, recoil_ - world().clock().deltaTime());

  const double time = animator_->normalizedTime();
  const float phase = static_cast<float>(time - std::floor(time));
  Pose pose = PoseOf(MoveOfState(animator_->currentStateName()), phase, static_cast<float>(time));
  if (recoil_ > 0) {
    // Zero at both ends and strongest with 0.1 seconds left, when the body is 0.25 back and a
    // tenth smaller.
    const float push = std::sin(kPi * recoil_ / kRecoilSeconds);
    pose.offset.z -= 0.25f * push;
    pose.scale = pose.scale * (1 - 0.1f * push);
  }
  // Set from the rest position rather than added to the last frame's, so offsets never pile up.
  body_->transform().SetLocalPosition(restPosition_ + pose.offset);
  body_->transform().SetLocalScale(pose.scale);
  body_->transform().SetLocalEulerAngles({pose.lean, 0, 0});
}

}  // namespace content
