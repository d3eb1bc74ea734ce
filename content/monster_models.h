#pragma once
// The monsters' 3D models, one template per ladder row: a body shaped and coloured by
// the row and sized by its level, a face, a prop, the battle's hit point and fire
// effects, and the level number for allies.
//
// Child layout of a model (the battle relies on child 3):
//   0 body, 1 face, 2 prop (hidden by TurnOffTool), 3 hit point, 4 fire (low gauge),
//   5 fire (high gauge), 6 level label (allies only)

#include "content/catalogue_table.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"

namespace content {

// The level badge over an ally's head, for the merge field. A model that another
// camera draws (the battle set, a collection slot, the showcase) stands on that
// camera's layer and is labelled by its own screen, so there the badge hides itself.
class LevelBadge : public engine::Component {
 public:
  void Start() override;
};

engine::ObjectTemplate MonsterModel(const LadderRow& row, bool showLevel);

}  // namespace content
