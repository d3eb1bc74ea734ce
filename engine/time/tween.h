#pragma once
// Tweens: values animated towards an end value over game-clock seconds, for
// interface slides, fills and other short motions.
//
// A tween reads its start value when it is created, then writes an eased value once
// a frame (in the AfterLateUpdate phase) until its scaled elapsed time reaches the
// duration: that frame writes exactly the end value and calls the completion
// callback once. A zero-length tween completes on the next update, even with the
// game clock paused. Each tween belongs to a target object (or component); when the
// target is destroyed the tween dies silently, without its callback. While the
// player's motion preference is reduced, a tween runs only a share of its length,
// unless it keeps its duration.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/time/easing.h"

namespace engine {

class Component;
class GameObject;
struct TweenState;

// A handle to one tween; it outlives the tween harmlessly (every call then does nothing).
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> callback);
  // Runs the full length whatever the motion preference: for a tween whose length
  // means something (a countdown ring, a bubble's time on the field).
  Tween& KeepDuration();
  // Stops the tween where it is, or first jumps to the end and calls the callback.
  void Kill(bool complete = false);
  bool isActive() const;

 private:
  friend class Tweens;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  std::weak_ptr<TweenState> state_;
};

// The world's running tweens, advanced once a frame after LateUpdate.
class Tweens : public WorldService {
 public:
  explicit Tweens(World& world);

  Tween MoveTo(GameObject& target, Vector3 worldPoint, float seconds);
  Tween LocalMoveTo(GameObject& target, Vector3 localPoint, float seconds);

  // Generic tweens through a getter and a setter; they die with `target`. The
  // component overloads also die with the component (such as an interface rect).
  Tween To(Ref<GameObject> target, std::function<float()> get, std::function<void(float)> set, float end,
           float seconds);
  Tween To(Ref<GameObject> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
           float seconds);
  Tween To(Component& target, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
  Tween To(Component& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
           float seconds);

  // Whether any live tween belongs to the object or to one of its components.
  bool IsTweening(const GameObject& target) const;
  // Kills them without completing.
  void KillAll(const GameObject& target);

 private:
  // `component` is set for tweens that die with a component rather than the object.
  Tween Add(Ref<GameObject> owner, std::optional<Ref<Component>> component, std::function<void(float)> apply,
            float seconds);
  void Advance();

  World& world_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
