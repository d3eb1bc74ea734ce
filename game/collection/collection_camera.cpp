/*
 * Turns pointer drags into camera travel along z, measured from the position recorded in Start.
 * Each frame's pointer movement is applied first and the result then clamped to the scroll range.
 */
#include "game/collection/collection_camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/collection/showroom.h"
#include "game/playground/monster_collections.h"

// Integer division drops a part row: with three to a row, 10 entries give 10 / 3 - 1 = 2 row
// heights.
float CollectionCamera::ScrollRange(float unitHeight, int entries) {
  // Fewer than two full rows leave nothing to scroll (rather than a range upside down).
  return unitHeight * static_cast<float>(std::max(0, entries / Showroom::kButtonsPerRow - 1));
}

void CollectionCamera::Start() { originalPos = transform().position(); }

void CollectionCamera::Update() {
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown()) {
    touchPos = input.mousePosition();
    isDragging = true;
  }
  if (input.GetMouseButtonUp()) {
    isDragging = false;
    return;
  }
  if (!isDragging) return;
  const engine::Vector2 now = input.mousePosition();
  const float dy = now.y - touchPos.y;
  // Moving the reference point each frame makes dy this frame's movement, not the whole drag's.
  touchPos = now;
  transform().SetPosition(transform().position() + transform().forward() * (dy / kPixelsPerUnit));
  const Showroom* showroom = Showroom::instance.get();
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  // Without a showroom or catalogue the range is 0, which pins the camera to its start.
  const float range =
      showroom && catalogue ? ScrollRange(showroom->UNIT_HEIGHT, static_cast<int>(catalogue->allies.size())) : 0.0f;
  const float z = std::clamp(transform().position().z, originalPos.z - range, originalPos.z);
  // Restoring x and y drops whatever a tilted forward vector added to them, so z alone changes.
  transform().SetPosition({originalPos.x, originalPos.y, z});
}
