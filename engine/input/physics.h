#pragma once
// Ray casts against the box colliders of the world: `world.Service<Physics>()`.
// A ray hits a box where it enters it; a ray that starts inside a box does not hit
// that box. Only enabled colliders on active objects whose layer is in the mask count.

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/input/collider.h"
#include "engine/render/layers.h"

namespace engine {

// A half-line; the direction is normalized on construction, so distances along it are
// world units.
struct Ray {
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction;
};

// What a ray cast hit. The references empty if the object is destroyed later, so a
// hit may be kept across frames.
struct RaycastHit {
  Ref<BoxCollider> collider;
  Ref<GameObject> gameObject;
  Vector3 point;       // world space
  float distance = 0;  // from the ray's origin
};

class Physics : public WorldService {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit Physics(World& world) : world_(world) {}

  // The nearest hit no farther than maxDistance; ties go to the older collider.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                    LayerMask mask = LayerMask::Everything()) const;
  // Every hit no farther than maxDistance, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                     LayerMask mask = LayerMask::Everything()) const;

 private:
  // Calls hit(collider, distance) for every hit, in collider creation order.
  template <class F>
  void ForEachHit(const Ray& ray, float maxDistance, LayerMask mask, F&& hit) const;

  World& world_;
  mutable std::vector<BoxCollider*> colliders_;  // reused by every cast
};

}  // namespace engine
