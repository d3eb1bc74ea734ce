#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"

// The first live component of the world that implements T, on a shown or hidden
// object, in creation order. It stands in for the static instance reference of a
// component the core only knows through T (the ad bridge, the banner, the boost
// timers), so core code needs neither that component's header nor a global that
// outlives its world.
template <class T>
T* FindInstance(const engine::World& world) {
  for (const auto& object : world.objects()) {
    if (object->isDestroyed()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}
