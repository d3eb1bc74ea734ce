#pragma once

namespace engine {
class World;
}

namespace content {

// The start scene: where the game opens before the playground.
void BuildStartScene(engine::World& world);

}  // namespace content
