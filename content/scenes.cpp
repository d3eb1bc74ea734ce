#include "content/scenes.h"

#include <utility>

#include "content/hub_scene.h"
#include "content/ink_path_scene.h"
#include "content/layers.h"
#include "content/marble_dash_scene.h"
#include "content/playground_scene.h"
#include "content/shadow_tag_scene.h"
#include "content/start_scene.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"

namespace content {

namespace {

// Every scene but the first fades in as it replaces the one before.
engine::SceneManager::Builder FadingIn(engine::SceneManager::Builder build) {
  return [build = std::move(build)](engine::World& world) {
    build(world);
    AddSceneFade(world);
  };
}

// The fade joins the playground's last step, so the load takes no frame longer.
engine::SceneManager::Steps PlaygroundFadingIn() {
  engine::SceneManager::Steps steps = PlaygroundSceneSteps();
  steps.back() = FadingIn(std::move(steps.back()));
  return steps;
}

}  // namespace

void RegisterScenes(engine::World& world) {
  DeclareLayers();
  world.scenes().RegisterScene(kStartScene, "Start", BuildStartScene);
  world.scenes().RegisterScene(kPlaygroundScene, "Playground", engine::SceneManager::Plan(PlaygroundFadingIn));
  world.scenes().RegisterScene(kHubScene, "Hub", FadingIn(BuildHubScene));
  world.scenes().RegisterScene(kShadowTagScene, "ShadowTag", FadingIn(BuildShadowTagScene));
  world.scenes().RegisterScene(kMarbleDashScene, "MarbleDash", FadingIn(BuildMarbleDashScene));
  world.scenes().RegisterScene(kInkPathScene, "InkPath", FadingIn(BuildInkPathScene));
}

}  // namespace content
