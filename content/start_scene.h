#pragma once

#include "engine/fwd.h"

namespace content {

// The start scene: where the game opens before the playground. It holds the services
// that live for the whole run.
void BuildStartScene(engine::World& world);

}  // namespace content
