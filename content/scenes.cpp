#include "content/scenes.h"

#include "content/start_scene.h"
#include "engine/world.h"

namespace content {

void RegisterScenes(engine::World& world) {
  world.scenes().RegisterScene(kStartScene, "Start", BuildStartScene);
}

}  // namespace content
