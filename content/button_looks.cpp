/*
 * Gives buttons and popups their colour and scale changes. The controllers built here hold no
 * scale values: their clips fire named events, and PulseScale defines the operations that set the
 * scale, so the names in the two places must match. LockedLook is separate and recolours an image
 * every frame from its button's state.
 */
#include "content/button_looks.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/tween.h"
#include "engine/ui/afterimage.h"

namespace content {

namespace {

constexpr float kPulseSeconds = 0.9f;
constexpr float kLockedBrightness = 0.45f;
constexpr float kPopSeconds = 0.15f;
// A popup closed by its close control shrinks as one hidden by the rules leaves its
// afterimage, so every popup closes alike.
constexpr float kPopOutSeconds = engine::Afterimages::kSeconds;
constexpr float kPopGone = engine::Afterimages::kEndScale;  // the scale it shrinks to before it is hidden

engine::Color Greyed(engine::Color c) {
  // White, for example, becomes 0.45 in red and green and 0.48 in blue, a slightly cold grey;
  // alpha is kept.
  const float grey = (c.r + c.g + c.b) / 3 * kLockedBrightness;
  return {grey, grey, grey + 0.03f, c.a};
}

}  // namespace

void LockedLook::Start() {
  button_ = gameObject().GetComponent<engine::Button>();
  image_ = gameObject().GetComponent<engine::Image>();
  // The normal colour is read once, here. A colour given to the image later is overwritten by the
  // next Update.
  if (image_) normal_ = image_->color;
}

void LockedLook::Update() {
  if (!button_ || !image_) return;
  // Always worked out from the saved colour; greying the current one would darken it further every
  // frame.
  image_->color = button_->interactable ? normal_ : Greyed(normal_);
}

void PulseScale::Awake() {
  DefineOperation("PulseOut", [this] { transform().SetLocalScale(engine::Vector3::one() * kGrown); });
  DefineOperation("PulseIn", [this] { transform().SetLocalScale(engine::Vector3::one()); });
  DefineOperation("PopSmall", [this] { transform().SetLocalScale(engine::Vector3::one() * kPopSmall); });
  DefineOperation("PopBig", [this] { transform().SetLocalScale(engine::Vector3::one() * kPopBig); });
  DefineOperation("PopOut", [this] {
    engine::Transform& t = transform();
    // The shrink starts from whatever scale the object has, so a close in the middle of the pop-in
    // does not jump. The handle is kept for OnDisable to stop.
    shrinking_ = world().Service<engine::Tweens>().To(
        *this, [&t] { return t.localScale(); }, [&t](engine::Vector3 scale) { t.SetLocalScale(scale); },
        engine::Vector3::one() * kPopGone, kPopOutSeconds);
  });
  DefineOperation("PopEnd", [this] {
    transform().SetLocalScale(engine::Vector3::one());
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
  });
}

void PulseScale::OnDisable() { shrinking_.Kill(); }

std::shared_ptr<const engine::AnimatorController> ReadyPulse() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Grown to 1.08 at the start, back to 1 at 0.45 s, and around again at 0.9 s.
  controller->states.push_back({"Ready", {kPulseSeconds, true, {{0, "PulseOut"}, {kPulseSeconds / 2, "PulseIn"}}}});
  return controller;
}

namespace {

std::shared_ptr<engine::AnimatorController> PopClip(const char* last) {
  auto c = std::make_shared<engine::AnimatorController>();
  // The scale is 0.82 at 0 s and 1.04 at 0.05 s; at 0.15 s the operation named by last brings it
  // to rest.
  c->states.push_back(
      {"PopIn", {kPopSeconds, false, {{0, "PopSmall"}, {kPopSeconds / 3, "PopBig"}, {kPopSeconds, last}}}});
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PopIn() {
  static const auto controller = [] {
    auto c = PopClip("PulseIn");
    // A close control's "TurnOff" shrinks the panel away before the popup is hidden.
    c->parameters.push_back({"TurnOff", engine::ParameterType::Trigger, 0});
    c->states.push_back({"PopOut", {kPopOutSeconds, false, {{0, "PopOut"}}}});
    // Leaving from any state lets a popup be closed even while it is still popping in.
    c->transitions.push_back(
        {std::string(engine::kAnyState), "PopOut", {{"TurnOff", engine::ConditionMode::TriggerSet, 0}}});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

std::shared_ptr<const engine::AnimatorController> PopInOnce() {
  static const auto controller = PopClip("PopEnd");
  return controller;
}

}  // namespace content
