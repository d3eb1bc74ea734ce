#pragma once
// The monsters' 3D models, one template per ladder row: a body shaped and coloured by
// the row and sized by its level, a face, a prop, the battle's hit point and fire
// effects, and the level number for allies.
//
// Child layout of a model (the battle relies on child 3):
//   0 body, 1 face, 2 prop (hidden by TurnOffTool), 3 hit point, 4 fire (low gauge),
//   5 fire (high gauge), 6 level label (allies only)

#include "content/catalogue_table.h"
#include "engine/core/object_template.h"

namespace content {

engine::ObjectTemplate MonsterModel(const LadderRow& row, bool showLevel);

}  // namespace content
