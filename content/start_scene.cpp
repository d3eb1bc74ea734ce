#include "content/start_scene.h"

#include "engine/world.h"

namespace content {

void BuildStartScene(engine::World& world) {
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 10, -10});
}

}  // namespace content
