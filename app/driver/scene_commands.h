#pragma once

#include "app/driver/driver.h"

namespace app {

// The active scene and the load under way, as `state` and `scene` print them.
Json SceneJson(engine::World& world);

// Scenes: the active one and its loading screen, waiting for a scene, loading one.
void RegisterSceneCommands(Driver& driver);

}  // namespace app
