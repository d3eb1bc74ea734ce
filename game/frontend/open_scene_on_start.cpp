/*
 * Loads the configured scene at start and logs a failed attempt.
 */
#include "game/frontend/open_scene_on_start.h"

#include "engine/core/world.h"

void OpenSceneOnStart::Start() {
  if (!world().scenes().LoadScene(sceneIndex)) {
    world().log().Write("No scene " + std::to_string(sceneIndex) + " to open");
  }
}
