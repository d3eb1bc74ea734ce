#pragma once

#include "engine/fwd.h"

namespace content {

// Scene 4: Marble Dash.
void BuildMarbleDashScene(engine::World& world);

}  // namespace content
