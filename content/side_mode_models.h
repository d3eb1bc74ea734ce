#pragma once
// The monsters the side modes borrow from the merge game.

#include "engine/core/object_template.h"
#include "engine/fwd.h"

namespace content {

// The playground's model of the strongest monster unlocked in the saved merge game
// (level 1 when there is no save).
engine::ObjectTemplate StrongestAllyModel(engine::World& world);
// The first enemy of the battle ladder.
engine::ObjectTemplate FirstEnemyModel();

}  // namespace content
