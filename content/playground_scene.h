#pragma once
// The merge playground (build number 1): the "GameManager" with the central record,
// the catalogue and the spawner; sixteen platforms in a 4 x 4 grid; the camera; the HUD.

#include "engine/base/math.h"
#include "engine/core/scene_manager.h"
#include "engine/fwd.h"

namespace content {

inline constexpr float kPlatformSpacing = 1.6f;

// Where platform `index` (0 top-left as the player sees it, row by row) stands.
engine::Vector3 PlatformPosition(int index);

// In steps, so that a load in the background shows how far the build has come; a step
// that fails ends the build, so the later ones may rely on what the earlier ones made.
engine::SceneManager::Steps PlaygroundSceneSteps();

}  // namespace content
