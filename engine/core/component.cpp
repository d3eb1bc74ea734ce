/*
 * Carries out what a component asks of its world: switching itself on and off, running routines,
 * and calling operations by name, at once or later. Timing is left to the world's routine
 * scheduler, which gets this component as the owner, while the named operations are kept here.
 * Apart from the operation table, the calls need an attached component, since the object and world
 * pointers are null until then.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

// The first two flags are still false together before attachment, so gameObject_ is not followed
// while null.
bool Component::isActiveAndEnabled() const { return enabled_ && enableHookRan_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before the registry and the lifecycle are told, so both see the new state.
  enabled_ = enabled;
  World& w = world();
  w.registry_.EnabledChanged(*this);
  if (enabled) {
    w.lifecycle_.Enable(*this);
  } else {
    w.lifecycle_.Disable(*this);
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  // A disabled component may still start routines; only a hidden object or destruction prevents
  // it. The refusal returns 0.
  if (!gameObject_->activeInHierarchy() || destroyed_) {
    world().log().Write("Routine not started: " + gameObject_->name() + " is inactive");
    return 0;
  }
  return world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { world().routines().Stop(id); }

void Component::StopAllCoroutines() { world().routines().StopAll(this); }

void Component::DefineOperation(std::string name, std::function<void()> operation) {
  // Defining a name again replaces its operation.
  operations_[std::move(name)] = std::move(operation);
}

bool Component::CallOperation(std::string_view name) {
  auto it = operations_.find(name);
  if (it == operations_.end()) return false;
  // Copy: the operation may redefine itself.
  auto operation = it->second;
  operation();
  return true;
}

bool Component::HasOperation(std::string_view name) const { return operations_.contains(name); }

void Component::Invoke(std::string operation, float seconds) {
  world().routines().ScheduleCall(this, std::move(operation), seconds);
}

void Component::InvokeRepeating(std::string operation, float seconds, float interval) {
  world().routines().ScheduleCall(this, std::move(operation), seconds, interval);
}

void Component::CancelInvoke(std::string_view operation) { world().routines().CancelCalls(this, operation); }

bool Component::IsInvoking(std::string_view operation) const { return world().routines().IsScheduled(this, operation); }

}  // namespace engine
