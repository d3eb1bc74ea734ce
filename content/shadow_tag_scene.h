#pragma once

#include "engine/fwd.h"

namespace content {

// Scene 3: Shadow Tag.
void BuildShadowTagScene(engine::World& world);

}  // namespace content
