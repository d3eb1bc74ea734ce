#pragma once
// The playground's interface: the gold counter, the spawn bar, the reward display
// and the first-merge guide, on the canvas "PlaygroundUI".

class GameValues;
class MonsterSpawner;

namespace engine {
class World;
}

namespace content {

void BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner);

}  // namespace content
