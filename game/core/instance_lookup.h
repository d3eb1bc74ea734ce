#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"

// The live component of the world that implements T. It stands in for the static
// instance reference of a component the core only knows through T (the ad bridge, the
// banner, the boost timers), so core code needs neither that component's header nor a
// global that outlives its world. These carriers are one of a kind, and asked for
// every frame: the world's list of active components answers at once; a carrier on a
// hidden object is found by a walk over every object, in creation order.
template <class T>
T* FindInstance(const engine::World& world) {
  if (T* active = world.FindObjectOfType<T>()) return active;
  for (const auto& object : world.objects()) {
    if (object->isDestroyed()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}
