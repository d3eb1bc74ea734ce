#pragma once
// PointerPassThrough: while it is enabled, nothing drawn in its object's subtree takes
// the pointer: presses, and the keyboard focus that follows them, land on whatever lies
// below, as if the subtree were not there. It is still drawn. A popup that plays its
// closing look before it hides stops standing in the player's way the moment it is
// dismissed.

#include "engine/core/component.h"

namespace engine {

class GameObject;

class PointerPassThrough : public Component {};

// Whether an enabled PointerPassThrough on the object or above it lets presses through.
bool LetsPointerThrough(const GameObject& object);

// Switches the pass-through of `object` on or off, adding it the first time.
void SetPointerPassThrough(GameObject& object, bool on);

}  // namespace engine
