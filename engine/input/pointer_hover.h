#pragma once
// Pointer enter/exit: every frame, before Start, a ray from the main camera through the
// pointer position is cast against all layers. When the object it hits changes, every
// component of the object left behind gets OnPointerExit, then every component of the
// newly hovered object gets OnPointerEnter: once each per crossing.
//
// Turned on per world by asking for the service once, e.g. from the scene builder:
//   world.Service<PointerHover>();
// Services outlive scenes, so it stays on for the rest of the world's life.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class PointerHover : public WorldService {
 public:
  explicit PointerHover(World& world);

  // The object under the pointer as of this frame's check; null over nothing.
  GameObject* hovered() const { return hovered_.get(); }

 private:
  void Track();
  void Notify(GameObject& object, void (Component::*hook)());

  World& world_;
  Ref<GameObject> hovered_;
};

}  // namespace engine
