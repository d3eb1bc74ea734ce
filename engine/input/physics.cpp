/*
 * Finds where rays meet box colliders by testing every candidate in turn. Each cast lists the
 * world's colliders afresh, drops those that are disabled or off the mask, and intersects the ray
 * with the boxes that remain. The two public casts share that loop and differ in what their
 * callback does with a hit: keep the nearest, or collect all and sort. The list is one member
 * buffer that even const casts refill, so a callback must not start another cast on the same
 * object.
 */
#include "engine/input/physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

namespace {

// Distance along the ray to where it enters the collider's oriented box (slab test in
// the box's own axes), if it does so in front of the origin.
std::optional<float> EntryDistance(const BoxCollider& collider, const Ray& ray) {
  const Transform& transform = collider.transform();
  const Quaternion rotation = transform.rotation();
  const Vector3 scaledSize = Vector3::Scale(collider.size, transform.lossyScale());
  const std::array<Vector3, 3> axes{rotation * Vector3::right(), rotation * Vector3::up(),
                                    rotation * Vector3::forward()};
  // A mirrored object has a negative scale. Without fabs its half extent would be negative and the
  // parallel test below would reject every offset.
  const std::array<float, 3> halfExtents{std::fabs(scaledSize.x) * 0.5f, std::fabs(scaledSize.y) * 0.5f,
                                         std::fabs(scaledSize.z) * 0.5f};
  const Vector3 fromCenter = ray.origin - transform.TransformPoint(collider.center);

  // The ray starts as a whole line and each slab trims it. For a box of size 2 at the origin and a
  // ray from z = -5 along +z, x and y trim nothing and z gives 4 and 6, so the entry is at 4.
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const float offset = Vector3::Dot(fromCenter, axes[i]);
    const float speed = Vector3::Dot(ray.direction, axes[i]);
    const float half = halfExtents[i];
    if (std::fabs(speed) < 1e-9f) {
      // Parallel to this pair of faces: inside the slab for the whole ray, or never.
      if (std::fabs(offset) > half) return std::nullopt;
      continue;
    }
    const float a = (-half - offset) / speed;
    const float b = (half - offset) / speed;
    // A ray running against the axis has negative speed and meets the far face's plane first, so a
    // and b are sorted here.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    // The ray has left one slab before entering another, so it is never inside all three at once.
    if (enter > leave) return std::nullopt;
  }
  // A negative entry means the box lies behind the origin or around it; an origin exactly on the
  // entry face gives 0 and still hits.
  if (enter < 0) return std::nullopt;
  return enter;
}

}  // namespace

template <class F>
void Physics::ForEachHit(const Ray& ray, float maxDistance, LayerMask mask, F&& hit) const {
  world_.FindObjectsOfType(colliders_);
  for (BoxCollider* collider : colliders_) {
    if (!collider->enabled() || !mask.Contains(collider->gameObject().layer())) continue;
    const std::optional<float> distance = EntryDistance(*collider, ray);
    if (distance && *distance <= maxDistance) hit(*collider, *distance);
  }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
  BoxCollider* nearest = nullptr;
  float nearestDistance = 0;
  ForEachHit(ray, maxDistance, mask, [&](BoxCollider& collider, float distance) {
    // Strictly nearer: a tie stays with the older collider.
    if (!nearest || distance < nearestDistance) {
      nearest = &collider;
      nearestDistance = distance;
    }
  });
  if (!nearest) return std::nullopt;
  return RaycastHit{nearest, &nearest->gameObject(), ray.GetPoint(nearestDistance), nearestDistance};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) const {
  std::vector<RaycastHit> hits;
  ForEachHit(ray, maxDistance, mask, [&](BoxCollider& collider, float distance) {
    hits.push_back({&collider, &collider.gameObject(), ray.GetPoint(distance), distance});
  });
  // Stable, so equal distances keep creation order and the first element agrees with Raycast's
  // choice.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
