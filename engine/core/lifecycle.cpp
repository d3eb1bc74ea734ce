/*
 * Moves one component through its hooks, deciding by flags kept on the component itself. The awake
 * and enable flags change before their hooks run, so a hook that calls back in finds the step
 * already taken and does not repeat it.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Lifecycle::Wake(Component& component) {
  if (component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    world_.Safely(component, "Awake", [&component] { component.Awake(); });
  }
  Enable(component);
}

void Lifecycle::Enable(Component& component) {
  if (!component.enabled_ || component.enableHookRan_ || component.destroyed_ || !component.awoken_ ||
      !component.gameObject().activeInHierarchy()) {
    return;
  }
  component.enableHookRan_ = true;
  // Listed before the hook runs: an OnEnable that disables its own component then finds it listed
  // and takes it off again.
  world_.StartTicking(component);
  world_.Safely(component, "OnEnable", [&component] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.enableHookRan_) return;
  component.enableHookRan_ = false;
  world_.StopTicking(component);
  world_.Safely(component, "OnDisable", [&component] { component.OnDisable(); });
}

void Lifecycle::Hide(Component& component) {
  // A disable hook may show the object again: the rest of it then stays enabled.
  if (component.gameObject().activeInHierarchy()) return;
  world_.routines().StopAll(&component);
  Disable(component);
}

void Lifecycle::Finish(Component& component) {
  if (component.awoken_) {
    world_.Safely(component, "OnDestroy", [&component] { component.OnDestroy(); });
  }
  // Comes after the hook, so that routines OnDestroy itself started go too.
  world_.routines().Forget(&component);
}

}  // namespace engine
