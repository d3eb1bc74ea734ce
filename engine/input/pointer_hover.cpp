#include "engine/input/pointer_hover.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/input/physics.h"

namespace engine {

PointerHover::PointerHover(World& world) : world_(world) {
  world_.AddSystem(FramePhase::BeforeStart, [this] { Track(); });
}

void PointerHover::Track() {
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
