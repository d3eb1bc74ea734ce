#pragma once
// The playground's interface on the canvas "PlaygroundUI": the gold counter, the level
// and experience bar with the level-up popup, the boost badges and bubbles, the spawn
// bar with the free speed button, the upgrade buttons and the reward display.

#include "engine/fwd.h"

class AutoMerge;
class GameValues;
class MonsterSpawner;

namespace content {

void BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner,
                        AutoMerge& autoMerge);

}  // namespace content
