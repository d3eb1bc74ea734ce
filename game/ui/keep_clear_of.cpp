/*
 * Rewrites the anchored position every late update; an unset screen counts as not shown.
 */
#include "game/ui/keep_clear_of.h"

#include "engine/ui/rect_transform.h"

void KeepClearOf::LateUpdate() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::GameObject* shown = screen.get();
  rect->anchoredPosition = shown && shown->activeInHierarchy() ? positionWhileShown : position;
}
