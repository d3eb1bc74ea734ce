/*
 * Poses the first animated child from its animator's state name and normalized time. The rest pose
 * is recorded once per model, and each frame's pose is built from it afresh, so nothing
 * accumulates from frame to frame. State names are built and parsed with the same prefix, which
 * ties the dance controller to the switch below.
 */
#include "game/collection/dance_pose.h"

#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "game/collection/entry_number.h"

namespace {

constexpr std::string_view kStatePrefix = "Dance ";

// Which dance a state plays; none for any other state.
std::optional<int> DanceOf(std::string_view state) {
  if (!state.starts_with(kStatePrefix)) return std::nullopt;
  return EntryNumber(state.substr(kStatePrefix.size()));
}

}  // namespace

std::string DancePose::StateName(int index) { return std::string(kStatePrefix) + std::to_string(index); }

void DancePose::LateUpdate() {
  engine::GameObject* model = nullptr;
  engine::Animator* animator = nullptr;
  for (engine::GameObject* child : gameObject().children()) {
    // A model being replaced may still be listed among the children, so destroyed ones are passed
    // over.
    if (child->isDestroyed()) continue;
    if ((animator = child->GetComponent<engine::Animator>())) {
      model = child;
      break;
    }
  }
  if (!model) return;
  engine::Transform& pose = model->transform();
  // A new model's rest pose must be taken before any dance moves it; recorded later, it would
  // include part of a dance.
  if (model_.get() != model) {
    model_ = model;
    rest_ = {pose.localPosition(), pose.localRotation(), pose.localScale()};
  }
  const std::optional<int> dance = DanceOf(animator->currentStateName());
  // In any other state the pose is left untouched, not returned to rest.
  if (!dance) return;
  // A dance is decoration: with less motion wanted the dancer stands at rest.
  if (world().Service<engine::MotionPreference>().reduced) {
    pose.SetLocalPosition(rest_.position);
    pose.SetLocalRotation(rest_.rotation);
    pose.SetLocalScale(rest_.scale);
    return;
  }
  const double loops = animator->normalizedTime();
  // Keeps the fraction of the current loop: 2.25 loops give phase 0.25, where wave is at its peak
  // of 1.
  const float phase = static_cast<float>(loops - std::floor(loops));
  const float wave = std::sin(2 * std::numbers::pi_v<float> * phase);
  engine::Vector3 offset;
  engine::Vector3 turn;  // degrees
  engine::Vector3 scale = rest_.scale;
  switch (*dance) {
    case 0:
      // The absolute value turns the negative half of the wave into a second hop, so the model
      // never sinks below its rest height.
      offset.y = 0.35f * std::fabs(wave);
      break;
    case 1:
      turn.z = 18 * wave;
      break;
    case 2:
      // A full turn over the loop ends where it began, so the jump of phase from 1 to 0 does not
      // show.
      turn.y = 360 * phase;
      break;
    case 3:
      offset.x = 0.35f * wave;
      offset.y = 0.12f * std::fabs(wave);
      break;
    case 4: {
      // Twice the frequency of wave, so two stretches and squashes per loop. Dividing x and z by
      // the square root keeps the volume: at 1.18 in height each is about 0.92 of its width.
      const float squash = 1 + 0.18f * std::sin(4 * std::numbers::pi_v<float> * phase);
      scale = {rest_.scale.x / std::sqrt(squash), rest_.scale.y * squash, rest_.scale.z / std::sqrt(squash)};
      break;
    }
    default:
      turn.x = 22 * std::fabs(wave);
      break;
  }
  pose.SetLocalPosition(rest_.position + offset);
  pose.SetLocalRotation(rest_.rotation * engine::Quaternion::Euler(turn));
  pose.SetLocalScale(scale);
}
