#pragma once

namespace engine {
class World;
}

namespace content {

// Scene 5: Ink Path.
void BuildInkPathScene(engine::World& world);

}  // namespace content
