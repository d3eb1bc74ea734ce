#pragma once
// Lifecycle: the one place that runs a component's wake, enable, disable and destroy
// hooks, with the guards that keep them paired: Awake once, and only on an active
// object; OnEnable only after Awake, on an active object, for an enabled component
// that is not being destroyed; OnDisable only after an OnEnable; OnDestroy only after
// an Awake. Every path (creation, building, showing, hiding, enabling, destroying)
// goes through these.

namespace engine {

class Component;
class World;

class Lifecycle {
 public:
  explicit Lifecycle(World& world) : world_(world) {}

  // Awake if it has not run, then Enable.
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  // Its object was hidden: its routines stop and it is disabled, unless a hook has
  // shown the object again meanwhile.
  void Hide(Component& component);
  // The last hooks of a component being destroyed (after Disable): OnDestroy, and its
  // routines and delayed calls are forgotten.
  void Finish(Component& component);

 private:
  World& world_;
};

}  // namespace engine
