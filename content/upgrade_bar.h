#pragma once
// The bottom bar of the playground: the three upgrade buttons side by side, and the
// free speed button beside the spawn bar under the field.

#include "engine/fwd.h"

class MonsterSpawner;
class ProgressBar;

namespace content {

void BuildUpgradeBar(engine::World& world, engine::GameObject& canvas);
void BuildSpeedButton(engine::World& world, engine::GameObject& canvas, MonsterSpawner& spawner, ProgressBar& bar);

}  // namespace content
