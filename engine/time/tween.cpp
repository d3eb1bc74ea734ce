/*
 * Runs tweens, which carry a value from where it stands to an end value over game time. The To
 * overloads read the start value once and build a function from fraction to value; Add stores it
 * in a TweenState and hands back a Tween that holds a weak link to it. Advance runs after late
 * update, applies the eased fraction to live tweens and completes those whose time is up. Ending a
 * tween means setting done; Advance then drops it from the list.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/logged_call.h"
#include "engine/core/game_object.h"
#include "engine/time/motion_preference.h"

namespace engine {

// One running tween; the service owns it, handles only watch it.
struct TweenState {
  TweenState(Log& tweenLog, Ref<GameObject> tweenOwner, std::optional<Ref<Component>> boundComponent,
             std::function<void(float)> setFraction, double startedAt, float seconds, float share)
      : log(tweenLog),
        owner(std::move(tweenOwner)),
        component(std::move(boundComponent)),
        apply(std::move(setFraction)),
        startTime(startedAt),
        fullDuration(seconds),
        duration(seconds * share) {}

  Log& log;
  Ref<GameObject> owner;
  std::optional<Ref<Component>> component;  // set for tweens bound to a component
  std::function<void(float)> apply;         // eased fraction -> value; 1 writes the end value
  double startTime;                         // game-clock time at creation
  float fullDuration;                       // as asked for
  float duration;                           // as run: shortened while motion is reduced
  Ease ease = Ease::Linear;
  std::function<void()> onComplete;
  bool done = false;

  bool TargetAlive() const {
    // An empty optional means no component was bound. A bound one whose Ref tests false ends the
    // tween even if its object lives on.
    if (component && !*component) return false;
    const GameObject* object = owner.get();
    return object && !object->isDestroyed();
  }
};

namespace {

// From 2 to 10, fraction 0.25 sets 2 + 8 * 0.25 = 4. With OutQuad, half the time gives fraction
// 0.75 and sets 8.
template <class Value>
std::function<void(float)> Interpolation(Value start, Value end, std::function<void(Value)> set) {
  // The end value is written as given, not recomputed, so a finished tween lands on it.
  return [start, end, set = std::move(set)](float fraction) {
    set(fraction >= 1 ? end : start + (end - start) * fraction);
  };
}

// A failing setter or callback is logged and drops its tween; the frame goes on.
template <class F>
void Guarded(TweenState& tween, F&& call) {
  const bool finished = CallLoggingFailure(tween.log, std::forward<F>(call), [&] {
    const GameObject* object = tween.owner.get();
    return "Exception in tween of " + (object ? object->name() : std::string("?"));
  });
  if (!finished) tween.done = true;
}

void Complete(TweenState& tween) {
  // Set first, so a Kill from within the callback returns at once instead of completing the tween
  // again.
  tween.done = true;
  // Moved out: the callback may give the handle a new callback while it runs.
  auto callback = std::move(tween.onComplete);
  Guarded(tween, [&] {
    // If this setter throws, the callback is skipped: both run in the one guarded call.
    tween.apply(1);
    if (callback) callback();
  });
}

}  // namespace

// --- Tween -------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::KeepDuration() {
  // A tween of 2 s runs for 0.5 s at a share of 0.25; this gives it back the 2 s, still counted
  // from startTime.
  if (auto state = state_.lock()) state->duration = state->fullDuration;
  return *this;
}

void Tween::Kill(bool complete) {
  auto state = state_.lock();
  if (!state || state->done) return;
  if (complete && state->TargetAlive()) {
    Complete(*state);
  } else {
    // The value stays where the last frame left it and onComplete is not called.
    state->done = true;
  }
}

bool Tween::isActive() const {
  auto state = state_.lock();
  return state && !state->done && state->TargetAlive();
}

// --- Tweens ------------------------------------------------------------------

Tweens::Tweens(World& world) : world_(world) {
  world.AddSystem(FramePhase::AfterLateUpdate, [this] { Advance(); });
}

Tween Tweens::MoveTo(GameObject& target, Vector3 worldPoint, float seconds) {
  Transform& transform = target.transform();
  // The setter keeps a reference to the transform, so it must not run once the object is gone;
  // Advance and Kill test TargetAlive before they apply.
  return To(
      Ref<GameObject>(&target), [&transform] { return transform.position(); },
      [&transform](Vector3 position) { transform.SetPosition(position); }, worldPoint, seconds);
}

Tween Tweens::LocalMoveTo(GameObject& target, Vector3 localPoint, float seconds) {
  Transform& transform = target.transform();
  return To(
      Ref<GameObject>(&target), [&transform] { return transform.localPosition(); },
      [&transform](Vector3 position) { transform.SetLocalPosition(position); }, localPoint, seconds);
}

Tween Tweens::To(Ref<GameObject> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
  // An empty handle comes back: its calls do nothing and isActive is false. The getter is not
  // called.
  if (!target) return {};
  return Add(std::move(target), std::nullopt, Interpolation(get(), end, std::move(set)), seconds);
}

Tween Tweens::To(Ref<GameObject> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                 float seconds) {
  if (!target) return {};
  return Add(std::move(target), std::nullopt, Interpolation(get(), end, std::move(set)), seconds);
}

Tween Tweens::To(Component& target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
  return Add(&target.gameObject(), Ref<Component>(&target), Interpolation(get(), end, std::move(set)), seconds);
}

Tween Tweens::To(Component& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                 float seconds) {
  return Add(&target.gameObject(), Ref<Component>(&target), Interpolation(get(), end, std::move(set)), seconds);
}

bool Tweens::IsTweening(const GameObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&target](const auto& tween) {
    return !tween->done && tween->owner.get() == &target && tween->TargetAlive();
  });
}

void Tweens::KillAll(const GameObject& target) {
  for (auto& tween : tweens_) {
    // Tweens bound to one of the object's components go too, since their owner is that object.
    if (tween->owner.get() == &target) tween->done = true;
  }
}

Tween Tweens::Add(Ref<GameObject> owner, std::optional<Ref<Component>> component, std::function<void(float)> apply,
                  float seconds) {
  // The motion share is read once here, so changing the preference leaves running tweens as they
  // are. Negative lengths become 0.
  auto state = std::make_shared<TweenState>(world_.log(), std::move(owner), std::move(component), std::move(apply),
                                            world_.clock().time(), std::max(seconds, 0.0f),
                                            world_.Service<MotionPreference>().tweenShare());
  tweens_.push_back(state);
  return Tween(state);
}

void Tweens::Advance() {
  const double now = world_.clock().time();
  // A snapshot: callbacks may start or kill tweens; new ones begin next frame.
  const auto running = tweens_;
  for (const auto& tween : running) {
    if (tween->done) continue;
    if (!tween->TargetAlive()) {
      tween->done = true;
      continue;
    }
    const double elapsed = now - tween->startTime;
    // A length of 0 ends here, at the first Advance, so the division below has a duration above 0.
    if (elapsed >= tween->duration) {
      Complete(*tween);
    } else {
      const auto fraction = static_cast<float>(elapsed / tween->duration);
      Guarded(*tween, [&] { tween->apply(Eased(tween->ease, fraction)); });
    }
  }
  // Tweens added by callbacks are in tweens_ but not in the snapshot; they stay unless already
  // killed.
  std::erase_if(tweens_, [](const auto& tween) { return tween->done; });
}

}  // namespace engine
