#include "content/scenes.h"

#include "content/hub_scene.h"
#include "content/ink_path_scene.h"
#include "content/layers.h"
#include "content/marble_dash_scene.h"
#include "content/playground_scene.h"
#include "content/shadow_tag_scene.h"
#include "content/start_scene.h"
#include "engine/core/world.h"

namespace content {

void RegisterScenes(engine::World& world) {
  DeclareLayers();
  world.scenes().RegisterScene(kStartScene, "Start", BuildStartScene);
  world.scenes().RegisterScene(kPlaygroundScene, "Playground", engine::SceneManager::Plan(PlaygroundSceneSteps));
  world.scenes().RegisterScene(kHubScene, "Hub", BuildHubScene);
  world.scenes().RegisterScene(kShadowTagScene, "ShadowTag", BuildShadowTagScene);
  world.scenes().RegisterScene(kMarbleDashScene, "MarbleDash", BuildMarbleDashScene);
  world.scenes().RegisterScene(kInkPathScene, "InkPath", BuildInkPathScene);
}

}  // namespace content
