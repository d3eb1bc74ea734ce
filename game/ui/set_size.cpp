#include "game/ui/set_size.h"

#include "engine/core/game_object.h"

namespace {
constexpr float kMargin = 50;
}  // namespace

void SetSize::Update() {
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!own || !t) return;
  // Through sizeDelta, so it works whatever the anchors stretch.
  own->sizeDelta.x += t->size().x + kMargin - own->size().x;
}
