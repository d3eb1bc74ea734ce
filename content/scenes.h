#pragma once
// The game's scenes by build number: what the engine "loads".

#include "engine/fwd.h"

namespace content {

// Build numbers of the scenes.
enum SceneIndex : int {
  kStartScene = 0,
  kPlaygroundScene = 1,
  kHubScene = 2,  // the mini-game scene: the game hub
  kShadowTagScene = 3,
  kMarbleDashScene = 4,
  kInkPathScene = 5,
};

// Declares the scenes' layers too.
void RegisterScenes(engine::World& world);

}  // namespace content
