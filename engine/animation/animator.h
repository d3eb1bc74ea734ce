#pragma once
// Animator: plays an AnimatorController on its object.
//
// Each frame, in LateUpdate (late in execution order, so parameters set during Update,
// routines and ordinary LateUpdate work count in the same frame), it
//   1. advances the current state by deltaTime x speed x the state's speed;
//   2. calls the operation of every clip event it passed on every component of its own
//      object that defines it (once per loop crossed, in time order);
//   3. takes at most one transition: from kAnyState first, then from the current state,
//      in declaration order. The transition consumes the triggers of its conditions and
//      enters its target at time 0. Switches are instant; blends are not modelled.
//
// Timing rules:
//   - a frame covers the clip times after the previous frame's up to and including its
//     own; the first frame in a state also covers time 0, so an event at 0 fires on the
//     first frame the state plays (the frame after a transition into it, the same frame
//     for a Play during Update) and again at the start of every later loop;
//   - a frame with no time for this animator (time scale 0, speed 0, component disabled)
//     does nothing at all: no time, no events, no transitions. Re-enabling resumes;
//   - hiding the object returns the animator to its entry state at time 0 (a Play while
//     hidden picks another state to start from); parameters and set triggers are kept;
//   - a time step past an exit time is not carried into the next state.
// Unknown parameters, states and event operations are ignored and logged once each.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  static constexpr int kExecutionOrder = 1000;  // after the game's own LateUpdate work

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> startController)
      : controller(std::move(startController)) {}

  // A newly assigned controller starts at its entry state on the next frame or Play.
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;  // negative counts as 0

  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  // Stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // Switches to the state at once, at time 0.
  void Play(std::string_view stateName);
  // Empty when there is no controller or it has no playable state.
  std::string_view currentStateName() const;
  // Seconds in the state over the clip length, loops counted (2.25 = a quarter into the
  // third loop); 1 for a zero-length clip.
  double normalizedTime() const;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Every frame asks, so the check is inline; an assigned (or re-shown) controller is
  // bound by BindAssigned.
  void Bind() {
    if (bound_ != controller) BindAssigned();
  }
  void BindAssigned();
  void Enter(int stateIndex);
  // The clip's events in the time just played (from `from`; time 0 too when `entering`),
  // in time order; false if one ended this state's frame.
  bool PlayEvents(const AnimatorController& playing, const AnimationClip& clip, double from, bool entering);
  void TakeTransition(const AnimatorController& playing, const AnimatorState& state);
  bool TryTransition(const AnimatorController& playing, const AnimatorState& state,
                     const AnimatorTransition& transition);
  bool Holds(const AnimatorController& playing, const AnimatorCondition& condition) const;
  bool CallOnObject(const std::string& operation);
  const AnimatorState* ShownState() const;
  const AnimatorParameter* Declared(std::string_view name, ParameterType type) const;
  void Store(std::string_view name, ParameterType type, double value);
  double Load(std::string_view name, ParameterType type) const;
  double ValueOf(const AnimatorParameter& parameter) const;
  void WarnOnce(const std::string& problem) const;

  std::shared_ptr<const AnimatorController> bound_;  // the asset state_ belongs to
  int state_ = -1;
  double stateTime_ = 0;                               // seconds of (speed-scaled) clip time since entering
  bool entering_ = false;                              // time 0 of the state has not been played yet
  std::uint64_t entries_ = 0;                          // counts state entries, to notice a Play from an event
  std::map<std::string, double, std::less<>> values_;  // parameters set so far, by name
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
