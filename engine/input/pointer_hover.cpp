#include "engine/input/pointer_hover.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/physics.h"
#include "engine/render/camera.h"

namespace engine {

PointerHover::PointerHover(World& world) : world_(world) {
  world_.AddSystem(FramePhase::BeforeStart, [this] { Track(); });
}

bool PointerHover::CollidersChanged(std::uint64_t generation) {
  // The generation moves before a listed collider can be gone, so the kept pointers
  // are read only while it stands.
  if (!castOnce_ || generation != last_.colliderGeneration) {
    world_.FindObjectsOfType(colliders_);
    watched_.clear();
    for (const BoxCollider* collider : colliders_) {
      watched_.push_back({collider, collider->center, collider->size});
    }
    return true;
  }
  // Bit for bit: a box that only compares equal is cast against again, which is never
  // wrong, and the compare is a few loads.
  auto same = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; };
  bool changed = false;
  for (WatchedCollider& watched : watched_) {
    if (same(watched.collider->center, watched.center) && same(watched.collider->size, watched.size)) continue;
    watched.center = watched.collider->center;
    watched.size = watched.collider->size;
    changed = true;
  }
  return changed;
}

std::uint64_t PointerHover::CollidersStamp() const {
  std::uint64_t stamp = 0;
  for (const WatchedPlacement& watched : placements_) stamp = std::max(stamp, watched.placement->ownStamp());
  return stamp;
}

bool PointerHover::PlacementsStand() const {
  return std::all_of(placements_.begin(), placements_.end(), [](const WatchedPlacement& watched) {
    return watched.placement->gameObject().parent() == watched.parent;
  });
}

void PointerHover::ListPlacements() {
  placements_.clear();
  for (const WatchedCollider& watched : watched_) {
    for (const GameObject* node = &watched.collider->gameObject(); node; node = node->parent()) {
      placements_.push_back({&node->transform(), node->parent()});
    }
  }
  std::sort(placements_.begin(), placements_.end());
  placements_.erase(std::unique(placements_.begin(), placements_.end()), placements_.end());
}

bool PointerHover::InputsChanged() {
  const Camera* camera = Camera::Main(world_);
  CastInputs next;
  next.pointer = world_.input().mousePosition();
  next.camera = camera;
  next.fieldOfView = camera ? camera->fieldOfView : 0;
  next.narrowestAspect = camera ? camera->narrowestAspect : 0;
  next.pixelSize = camera ? camera->pixelSize() : Vector2{};
  next.colliderGeneration = world_.TypeGeneration<BoxCollider>();
  const bool collidersChanged = CollidersChanged(next.colliderGeneration);
  next.cameraStamp = camera ? camera->transform().placementStamp() : 0;
  // The kept list is read only while the colliders' set stands (see CollidersChanged).
  if (!collidersChanged) next.collidersStamp = CollidersStamp();
  if (castOnce_ && !collidersChanged && next == last_) return false;
  if (collidersChanged || (next.collidersStamp != last_.collidersStamp && !PlacementsStand())) {
    ListPlacements();
    next.collidersStamp = CollidersStamp();
  }
  last_ = next;
  castOnce_ = true;
  return true;
}

void PointerHover::Track() {
  if (!InputsChanged()) return;
  GameObject* under = nullptr;
  if (const Camera* camera = Camera::Main(world_)) {
    const Ray ray = camera->ScreenPointToRay(world_.input().mousePosition());
    if (const auto hit = world_.Service<Physics>().Raycast(ray)) under = hit->gameObject.get();
  }
  GameObject* left = hovered_.get();
  if (under == left) return;
  hovered_ = under;
  // The exit goes out even if the object was just hidden, so no hover state sticks.
  if (left) Notify(*left, &Component::OnPointerExit);
  if (under) Notify(*under, &Component::OnPointerEnter);
}

void PointerHover::Notify(GameObject& object, void (Component::*hook)()) {
  // Copy: a hook may add components to its object.
  const std::vector<std::shared_ptr<Component>> components = object.components();
  for (const auto& component : components) {
    world_.Safely(*component, "pointer hover", [&] { ((*component).*hook)(); });
  }
}

}  // namespace engine
