#pragma once

#include "engine/fwd.h"

namespace content {

// Scene 5: Ink Path.
void BuildInkPathScene(engine::World& world);

}  // namespace content
