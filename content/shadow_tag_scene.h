#pragma once

namespace engine {
class World;
}

namespace content {

// Scene 3: Shadow Tag.
void BuildShadowTagScene(engine::World& world);

}  // namespace content
