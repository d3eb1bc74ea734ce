#include "content/side_mode_models.h"

#include <algorithm>

#include "content/catalogue_table.h"
#include "content/monster_models.h"
#include "engine/core/world.h"
#include "game/core/save_system.h"

namespace content {

engine::ObjectTemplate StrongestAllyModel(engine::World& world) {
  const auto allies = ParseAllyTable(ShippedAllyTable());
  if (allies.rows.empty()) return {};
  const std::optional<GameData> saved = SaveSystem::LoadGame(world);
  const int highest = saved ? saved->highestMonsterLevel : 1;
  const int index = std::clamp(highest, 1, static_cast<int>(allies.rows.size())) - 1;
  // Seen from above on a board: the figure shows which monster plays, no badge over it.
  return MonsterModel(allies.rows[static_cast<size_t>(index)], false);
}

engine::ObjectTemplate FirstEnemyModel() {
  const auto enemies = ParseEnemyTable(ShippedEnemyTable());
  if (enemies.rows.empty()) return {};
  return MonsterModel(enemies.rows.front(), false);
}

}  // namespace content
