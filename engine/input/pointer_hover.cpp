#include "engine/input/pointer_hover.h"

#include <algorithm>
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

bool PointerHover::InputsChanged() {
  const Camera* camera = Camera::Main(world_);
  next_.pointer = world_.input().mousePosition();
  next_.camera = camera;
  next_.fieldOfView = camera ? camera->fieldOfView : 0;
  next_.pixelSize = camera ? camera->pixelSize() : Vector2{};
  std::uint64_t stamp = camera ? camera->transform().placementStamp() : 0;
  world_.FindObjectsOfType(colliders_);
  next_.colliders.clear();
  for (const BoxCollider* collider : colliders_) {
    next_.colliders.push_back({collider, collider->enabled(), collider->center, collider->size});
    stamp = std::max(stamp, collider->transform().placementStamp());
  }
  next_.placementStamp = stamp;
  if (castOnce_ && next_ == last_) return false;
  std::swap(next_, last_);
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
