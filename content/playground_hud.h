#pragma once
// The playground's interface on the canvas "PlaygroundUI": the gold counter, the level
// and experience bar with the level-up popup, the boost badges and bubbles, the spawn
// bar with the free speed button, the upgrade buttons and the reward display. A load
// builds it in parts over several frames: the canvas first, then the upgrade bar
// (upgrade_bar.h), the boosts (boost_hud.h) and the rewards.

#include "engine/fwd.h"

class GameValues;
class MonsterSpawner;

namespace content {

// The canvas with the gold counter, the spawn bar and the free speed button; returns
// the canvas.
engine::GameObject& BuildPlaygroundHud(engine::World& world, GameValues& values, MonsterSpawner& spawner);
// The reward display with the experience bar and the level-up popup that pays through it.
void BuildRewardsAndLevelUp(engine::World& world, engine::GameObject& canvas);

}  // namespace content
