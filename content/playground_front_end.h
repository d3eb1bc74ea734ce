#pragma once
// The playground's front-end panels: the settings button with its panel (music and
// sound toggles), the home button, the new-monster reveal, the first-merge guide, the
// music with its sound manager, and the loading screen the mini-game button uses.

#include "engine/fwd.h"

class GameValues;
class MonsterSpawner;

namespace content {

void BuildPlaygroundFrontEnd(engine::World& world, engine::GameObject& hudCanvas, GameValues& values,
                             MonsterSpawner& spawner);

}  // namespace content
