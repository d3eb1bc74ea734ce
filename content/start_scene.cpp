#include "content/start_scene.h"

#include "content/remote_interface.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "game/frontend/open_scene_on_start.h"

namespace content {

void BuildStartScene(engine::World& world) {
  BuildRemoteServices(world);
  world.CreateObject("Start").AddComponent<OpenSceneOnStart>(kPlaygroundScene);
}

}  // namespace content
