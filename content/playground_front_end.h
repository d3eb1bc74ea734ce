#pragma once
// The playground's front-end panels: the settings button with its panel (music and
// sound toggles), the home button, the new-monster reveal, the first-merge guide, the
// music with its sound manager, and the loading screen the mini-game button uses. A load
// builds them in three parts, in the order below.

#include "engine/fwd.h"

class GameValues;
class MonsterSpawner;

namespace content {

// The music with its sound manager, and the settings that switch it.
void BuildMusicAndSettings(engine::World& world, engine::GameObject& hudCanvas, GameValues& values);
void BuildHomeButtonAndGuide(engine::World& world, engine::GameObject& hudCanvas, MonsterSpawner& spawner);
void BuildRevealAndLoadingScreen(engine::World& world);

}  // namespace content
