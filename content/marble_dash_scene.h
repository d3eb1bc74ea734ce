#pragma once

namespace engine {
class World;
}

namespace content {

// Scene 4: Marble Dash.
void BuildMarbleDashScene(engine::World& world);

}  // namespace content
