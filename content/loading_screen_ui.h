#pragma once
// The loading screen of a scene: a canvas above everything whose first child, the
// loading panel, shows the bar and the percentage while a load runs.

#include "engine/fwd.h"

namespace content {

enum class LoadingLook {
  OverTitle,   // the title stays visible; the bar sits below it
  FullScreen,  // the panel covers the scene it leaves
};

void BuildLoadingScreen(engine::World& world, LoadingLook look);

}  // namespace content
