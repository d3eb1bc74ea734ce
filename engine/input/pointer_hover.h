#pragma once
// Pointer enter/exit: every frame, before Start, a ray from the main camera through the
// pointer position is cast against all layers. When the object it hits changes, every
// component of the object left behind gets OnPointerExit, then every component of the
// newly hovered object gets OnPointerEnter: once each per crossing. The ray is only
// cast again when its answer can change: the pointer moved, the camera or its lens
// changed, or a collider came, went, moved, was resized or toggled.
//
// Turned on per world by asking for the service once, e.g. from the scene builder:
//   world.Service<PointerHover>();
// Services outlive scenes, so it stays on for the rest of the world's life.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class BoxCollider;
class Camera;

class PointerHover : public WorldService {
 public:
  explicit PointerHover(World& world);

  // The object under the pointer as of this frame's check; null over nothing.
  GameObject* hovered() const { return hovered_.get(); }

 private:
  // What the cast reads besides the colliders' boxes.
  struct CastInputs {
    Vector2 pointer;
    const Camera* camera = nullptr;
    float fieldOfView = 0;
    float narrowestAspect = 0;
    Vector2 pixelSize;
    std::uint64_t cameraStamp = 0;
    std::uint64_t collidersStamp = 0;      // the latest on the colliders' parent chains
    std::uint64_t colliderGeneration = 0;  // the set of colliders and their enabled flags
    bool operator==(const CastInputs&) const = default;
  };
  // A collider as last cast against: its box.
  struct WatchedCollider {
    const BoxCollider* collider;
    Vector3 center;
    Vector3 size;
  };

  void Track();
  // Reads the cast's inputs; true if they differ from the last cast's.
  bool InputsChanged();
  // The colliders listed again when the world's set of them changed since the last
  // frame, else their boxes compared with the kept ones; true if anything differs.
  bool CollidersChanged(std::uint64_t generation);
  // The latest stamp of any placement on the colliders' parent chains.
  std::uint64_t CollidersStamp() const;
  // Lists every placement on the colliders' parent chains once, shared parents once.
  void ListPlacements();
  // Whether every listed placement still has the parent it was listed with, so the
  // list still holds the chains (a move alone leaves it so).
  bool PlacementsStand() const;
  void Notify(GameObject& object, void (Component::*hook)());

  World& world_;
  Ref<GameObject> hovered_;
  CastInputs last_;
  bool castOnce_ = false;
  std::vector<WatchedCollider> watched_;
  // Any reparenting on a chain stamps the object moved, so the parents are looked at
  // again only when a stamp rose.
  struct WatchedPlacement {
    const Transform* placement;
    const GameObject* parent;
    bool operator<(const WatchedPlacement& other) const { return placement < other.placement; }
    bool operator==(const WatchedPlacement& other) const { return placement == other.placement; }
  };
  std::vector<WatchedPlacement> placements_;
  std::vector<BoxCollider*> colliders_;  // reused by each listing
};

}  // namespace engine
