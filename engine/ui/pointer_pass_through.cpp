/*
 * Looks for an enabled PointerPassThrough from an object up through its parents, and switches the
 * object's own one.
 */
#include "engine/ui/pointer_pass_through.h"

#include "engine/core/game_object.h"

namespace engine {

bool LetsPointerThrough(const GameObject& object) {
  for (const GameObject* node = &object; node; node = node->parent()) {
    const auto* passThrough = node->GetComponent<PointerPassThrough>();
    if (passThrough && passThrough->enabled()) return true;
  }
  return false;
}

void SetPointerPassThrough(GameObject& object, bool on) {
  auto* passThrough = object.GetComponent<PointerPassThrough>();
  if (!passThrough) {
    // An object without the component is already off, so none is added.
    if (!on) return;
    passThrough = &object.AddComponent<PointerPassThrough>();
  }
  passThrough->SetEnabled(on);
}

}  // namespace engine
