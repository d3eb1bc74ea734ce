#pragma once
// The animator controller asset: a state machine in plain data, shared read-only by
// every animator that plays it (built in code or loaded from data). Each state plays a
// clip: a length, a looping flag and timed events that call named operations.
// Transitions switch states instantly when their conditions on the animator's
// parameters hold; poses are never blended, a renderer draws the current state at its
// normalized time. Every member has a default, so data tables name only what they need.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The `from` of a transition that may leave any state; no state may use this name.
inline constexpr std::string_view kAnyState = "any state";

enum class ParameterType { Int, Float, Bool, Trigger };

// A named input of the state machine; every animator keeps its own value, starting at
// the default (for bools and triggers non-zero means set).
struct AnimatorParameter {
  std::string name{};
  ParameterType type = ParameterType::Bool;
  double defaultValue = 0;
};

// Int parameters: Equals, NotEquals, Greater, Less. Float: Greater, Less.
// Bool: IsTrue, IsFalse. Trigger: TriggerSet. A mode used on any other type never holds.
enum class ConditionMode { Equals, NotEquals, Greater, Less, IsTrue, IsFalse, TriggerSet };

struct AnimatorCondition {
  std::string parameter{};
  ConditionMode mode = ConditionMode::IsTrue;
  float threshold = 0;  // compared with int and float parameters
};

// Calls `operation` on the components of the animator's object when the clip passes
// `time` (seconds, 0 to the clip length).
struct AnimationEvent {
  float time = 0;
  std::string operation{};
};

struct AnimationClip {
  float length = 1;  // seconds; a zero-length clip is over as soon as it starts
  bool looping = false;
  std::vector<AnimationEvent> events{};
};

struct AnimatorState {
  std::string name{};
  AnimationClip clip{};
  float speed = 1;  // multiplies the animator's speed while in this state
  // A float parameter that multiplies it too (empty: none), so gameplay can speed up
  // some states of one animator without touching the others.
  std::string speedParameter{};
};

// Leaves `from` (a state name or kAnyState) for `to` once every condition holds and, if
// there is an exit time, the state's normalized time has reached it. An exit time with
// no conditions fires as soon as the clip gets there.
struct AnimatorTransition {
  std::string from{};
  std::string to{};
  std::vector<AnimatorCondition> conditions{};
  // Normalized, with loops counted: 1 = end of the clip, 1.5 = halfway through the
  // second loop. Once reached it stays reached until the state is left.
  std::optional<float> exitTime{};
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorState> states{};
  // Checked in declaration order: those from kAnyState first, then the current state's.
  std::vector<AnimatorTransition> transitions{};
  std::string entryState{};  // empty: the first state

  const AnimatorParameter* FindParameter(std::string_view name) const;
  // -1 when there is no state of that name.
  int StateIndex(std::string_view name) const;
  // -1 when there are no states or the entry state is unknown.
  int EntryStateIndex() const;
};

}  // namespace engine
