/*
 * Runs a state machine over time for one object. Each frame LateUpdate binds the assigned
 * controller, adds the scaled time to the current state, has PlayEvents call the events that time
 * passed, and then lets TakeTransition look for a way out. Binding, Play and transitions all start
 * a state through Enter, which resets its time and bumps the counter PlayEvents watches. Values of
 * every parameter type sit as doubles in one map, with the declared type checked on the way in and
 * out. Bind has to come before state_ is used, because state_ indexes the states of bound_, not of
 * controller.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// A zero-length clip counts as finished at once, so an exit time of 1 or less is met in its first
// frame.
double NormalizedTime(const AnimationClip& clip, double seconds) { return clip.length > 0 ? seconds / clip.length : 1; }

// The events passed while the state's time went from `from` to `to` seconds, in time
// order, once per loop crossed; `entering` also counts time 0 itself.
std::vector<std::pair<double, const AnimationEvent*>> EventsPassed(const AnimationClip& clip, double from, double to,
                                                                   bool entering) {
  // The pointers refer into clip.events, so the result is usable only while the clip is alive.
  std::vector<std::pair<double, const AnimationEvent*>> passed;
  const bool loops = clip.looping && clip.length > 0;
  for (const AnimationEvent& event : clip.events) {
    // Starts at the last loop that can still matter instead of at loop 0. With length 2, an event
    // at 0.5 and from 4.6, this gives loop 2, whose time 4.5 is already past, and the next round
    // tries 6.5. An event later than from gives a negative quotient, hence the clamp to 0.
    double loop = loops ? std::max(0.0, std::floor((from - event.time) / clip.length)) : 0;
    for (;; ++loop) {
      const double at = event.time + loop * clip.length;
      if (at > to) break;
      // Open at from and closed at to, so an event exactly on a frame boundary fires in the frame
      // that reaches it and not again in the next.
      if (at > from || (entering && at == 0)) passed.emplace_back(at, &event);
      if (!loops) break;
    }
  }
  // The list was built event by event, so several loops in one step must be interleaved here.
  // Being stable, the sort leaves events at equal times in the clip's own order.
  std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return passed;
}

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// --- parameters ----------------------------------------------------------------

void Animator::SetInteger(std::string_view name, int value) { Store(name, ParameterType::Int, value); }

void Animator::SetFloat(std::string_view name, float value) { Store(name, ParameterType::Float, value); }

void Animator::SetBool(std::string_view name, bool value) { Store(name, ParameterType::Bool, value); }

void Animator::SetTrigger(std::string_view name) { Store(name, ParameterType::Trigger, 1); }

void Animator::ResetTrigger(std::string_view name) { Store(name, ParameterType::Trigger, 0); }

int Animator::GetInteger(std::string_view name) const { return static_cast<int>(Load(name, ParameterType::Int)); }

float Animator::GetFloat(std::string_view name) const { return static_cast<float>(Load(name, ParameterType::Float)); }

bool Animator::GetBool(std::string_view name) const { return Load(name, ParameterType::Bool) != 0; }

bool Animator::IsTriggerSet(std::string_view name) const { return Load(name, ParameterType::Trigger) != 0; }

// Looks in controller rather than bound_, so parameters of a newly assigned controller can be set
// before it is bound.
const AnimatorParameter* Animator::Declared(std::string_view name, ParameterType type) const {
  const AnimatorParameter* parameter = controller ? controller->FindParameter(name) : nullptr;
  if (!parameter || parameter->type != type) {
    WarnOnce("no " + std::string(TypeName(type)) + " parameter \"" + std::string(name) + "\"");
    return nullptr;
  }
  return parameter;
}

void Animator::Store(std::string_view name, ParameterType type, double value) {
  if (Declared(name, type)) values_.insert_or_assign(std::string(name), value);
}

double Animator::Load(std::string_view name, ParameterType type) const {
  const AnimatorParameter* parameter = Declared(name, type);
  return parameter ? ValueOf(*parameter) : 0;
}

// A parameter never set has no entry and reads as its default. Binding does not clear the map, so
// a value set earlier carries over to a parameter of the same name in another controller.
double Animator::ValueOf(const AnimatorParameter& parameter) const {
  auto it = values_.find(parameter.name);
  return it != values_.end() ? it->second : parameter.defaultValue;
}

// --- states --------------------------------------------------------------------

void Animator::Play(std::string_view stateName) {
  // Binding first keeps the next LateUpdate from binding later and putting the entry state over
  // the one asked for.
  Bind();
  const int index = bound_ ? bound_->StateIndex(stateName) : -1;
  if (index < 0) {
    WarnOnce("no state \"" + std::string(stateName) + "\" to play");
    return;
  }
  Enter(index);
}

std::string_view Animator::currentStateName() const {
  const AnimatorState* state = ShownState();
  return state ? std::string_view(state->name) : std::string_view();
}

double Animator::normalizedTime() const {
  const AnimatorState* state = ShownState();
  if (!state) return 0;
  // Before the bind, stateTime_ still measures the previously bound state, so the state about to
  // start reports time 0.
  return NormalizedTime(state->clip, bound_ == controller ? stateTime_ : 0);
}

const AnimatorState* Animator::ShownState() const {
  // Until bound, an assigned (or re-shown) controller is about to play its entry state.
  if (bound_ != controller) {
    const int entry = controller ? controller->EntryStateIndex() : -1;
    return entry >= 0 ? &controller->states[static_cast<std::size_t>(entry)] : nullptr;
  }
  return state_ >= 0 ? &bound_->states[static_cast<std::size_t>(state_)] : nullptr;
}

void Animator::BindAssigned() {
  bound_ = controller;
  // Clears the old index before either early return, so it is never applied to the new
  // controller's states. With an unknown entry state the controller still counts as bound, and the
  // animator idles until a Play.
  state_ = -1;
  if (!bound_) return;
  const int entry = bound_->EntryStateIndex();
  if (entry < 0) {
    WarnOnce("no entry state \"" + bound_->entryState + "\"");
    return;
  }
  Enter(entry);
}

void Animator::Enter(int stateIndex) {
  state_ = stateIndex;
  stateTime_ = 0;
  entering_ = true;
  // Counts re-entry of the same state too, which comparing state_ before and after would miss.
  ++entries_;
}

void Animator::OnDisable() {
  // Hidden rather than just disabled: start over at the entry state when shown again.
  if (!gameObject().activeInHierarchy()) bound_.reset();
}

// --- the frame -----------------------------------------------------------------

void Animator::LateUpdate() {
  Bind();
  if (state_ < 0) return;
  const double seconds = static_cast<double>(world().clock().deltaTime()) * std::max(speed, 0.0f);
  // Leaving before entering_ is cleared keeps an event at time 0 waiting for the first frame that
  // has time.
  if (seconds <= 0) return;
  const AnimatorController& playing = *bound_;
  const AnimatorState& state = playing.states[static_cast<std::size_t>(state_)];
  // Held so that the asset outlives this frame even if an event swaps or drops it; only
  // an event can, so a clip without any is spared the shared count's traffic.
  std::shared_ptr<const AnimatorController> held;
  if (!state.clip.events.empty()) held = bound_;
  // A state speed of 0 does not end the frame: its time stands still, but events at 0 and
  // transitions are still handled. For example, deltaTime 0.02 at animator speed 2 gives 0.04
  // seconds; a state speed of 1.5 and a parameter of 0.5 then advance the state by 0.03.
  double stateSpeed = std::max(state.speed, 0.0f);
  if (!state.speedParameter.empty()) {
    if (const AnimatorParameter* parameter = Declared(state.speedParameter, ParameterType::Float)) {
      stateSpeed *= std::max(ValueOf(*parameter), 0.0);
    }
  }
  // Both values are taken, and entering_ cleared, before any event runs. An event may call Play,
  // and clearing the flag afterwards would wipe out the one Enter has just set for the new state.
  const double from = stateTime_;
  const bool entering = entering_;
  stateTime_ += seconds * stateSpeed;
  entering_ = false;
  // Most clips have no events and most controllers no transitions: then there is
  // nothing to look for.
  if (!state.clip.events.empty() && !PlayEvents(playing, state.clip, from, entering)) return;
  if (!playing.transitions.empty()) TakeTransition(playing, state);
}

bool Animator::PlayEvents(const AnimatorController& playing, const AnimationClip& clip, double from, bool entering) {
  // The list of passed events is computed once, so an operation cannot change it midway. A changed
  // count reveals a Play, and a changed bound_ reveals that the object was hidden. Merely
  // assigning controller stops nothing here; the next Bind picks it up.
  const std::uint64_t entry = entries_;
  for (const auto& [at, event] : EventsPassed(clip, from, stateTime_, entering)) {
    if (!CallOnObject(event->operation)) {
      WarnOnce("no component has the operation \"" + event->operation + "\"");
    }
    // An operation that played another state, hid the object or disabled the animator
    // ends this state's frame.
    if (entries_ != entry || bound_.get() != &playing || !isActiveAndEnabled()) return false;
  }
  return true;
}

bool Animator::CallOnObject(const std::string& operation) {
  bool called = false;
  // Copy: an operation may add or remove components.
  const std::vector<std::shared_ptr<Component>> components = gameObject().components();
  // The call stands left of the || so that it runs for every component even after one has
  // answered.
  for (const auto& component : components) called = component->CallOperation(operation) || called;
  return called;
}

void Animator::TakeTransition(const AnimatorController& playing, const AnimatorState& state) {
  // The whole list is searched for any-state transitions first, so one declared last still beats
  // the current state's own. A transition that fails, even for an unknown target, lets the search
  // go on.
  for (std::string_view from : {kAnyState, std::string_view(state.name)}) {
    for (const AnimatorTransition& transition : playing.transitions) {
      if (transition.from == from && TryTransition(playing, state, transition)) return;
    }
  }
}

bool Animator::TryTransition(const AnimatorController& playing, const AnimatorState& state,
                             const AnimatorTransition& transition) {
  // Uses the time after this frame's advance. With length 2 and exit time 1.5, the transition
  // opens once stateTime_ reaches 3.
  if (transition.exitTime && NormalizedTime(state.clip, stateTime_) < *transition.exitTime) {
    return false;
  }
  for (const AnimatorCondition& condition : transition.conditions) {
    if (!Holds(playing, condition)) return false;
  }
  // The target is resolved before anything is changed, so a transition to an unknown state leaves
  // its triggers set.
  const int target = playing.StateIndex(transition.to);
  if (target < 0) {
    WarnOnce("no state \"" + transition.to + "\" to go to");
    return false;
  }
  // The parameter cannot be null here, since Holds has already found it for each condition. The
  // trigger is stored as 0 rather than erased, because an erased one would fall back to its
  // default, which may be non-zero.
  for (const AnimatorCondition& condition : transition.conditions) {
    const AnimatorParameter* parameter = playing.FindParameter(condition.parameter);
    if (parameter->type == ParameterType::Trigger) values_.insert_or_assign(parameter->name, 0.0);
  }
  Enter(target);
  return true;
}

bool Animator::Holds(const AnimatorController& playing, const AnimatorCondition& condition) const {
  const AnimatorParameter* parameter = playing.FindParameter(condition.parameter);
  if (!parameter) {
    WarnOnce("no parameter \"" + condition.parameter + "\" for a condition");
    return false;
  }
  const ParameterType type = parameter->type;
  // Floats compare at float precision, so a default of 0.1 equals a threshold of 0.1.
  const double stored = ValueOf(*parameter);
  // Without the narrowing, a default of 0.1 would be slightly below the float threshold 0.1, and
  // Less would hold.
  const double value = type == ParameterType::Float ? static_cast<float>(stored) : stored;
  const double threshold = condition.threshold;
  const bool number = type == ParameterType::Int || type == ParameterType::Float;
  // A mode that fits the type returns from its case; a mismatch breaks out to the warning and
  // counts as not holding.
  switch (condition.mode) {
    case ConditionMode::Equals:
      if (type == ParameterType::Int) return value == threshold;
      break;
    case ConditionMode::NotEquals:
      if (type == ParameterType::Int) return value != threshold;
      break;
    case ConditionMode::Greater:
      if (number) return value > threshold;
      break;
    case ConditionMode::Less:
      if (number) return value < threshold;
      break;
    case ConditionMode::IsTrue:
      if (type == ParameterType::Bool) return value != 0;
      break;
    case ConditionMode::IsFalse:
      if (type == ParameterType::Bool) return value == 0;
      break;
    case ConditionMode::TriggerSet:
      if (type == ParameterType::Trigger) return value != 0;
      break;
  }
  WarnOnce("a condition does not apply to the " + std::string(TypeName(type)) + " parameter \"" + parameter->name +
           "\"");
  return false;
}

void Animator::WarnOnce(const std::string& problem) const {
  // The message text is the key, so the same problem is logged again only by another animator. The
  // set is mutable because const getters warn too.
  if (warned_.insert(problem).second) {
    world().log().Write("Animator on " + gameObject().name() + ": " + problem);
  }
}

}  // namespace engine
