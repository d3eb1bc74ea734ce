/*
 * Recomputes the whole layout from the child count on each call, sizing its own rect before
 * placing the children.
 */
#include "game/ui/stack_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

void StackLayout::Arrange() {
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!own) return;
  const auto& children = gameObject().children();
  // A child without a rect still takes up its slot.
  const float length = 2 * padding + step * static_cast<float>(children.size());
  if (vertical) {
    own->sizeDelta.y = length;
  } else {
    own->sizeDelta.x = length;
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* rect = children[i]->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // The half step puts the centre in mid-slot: with padding 20 and step 100, child 0 sits at 70
    // and child 1 at 170.
    const float along = padding + step * (static_cast<float>(i) + 0.5f);
    // Hung on the start edge: the top (y down the list) or the left.
    if (vertical) {
      rect->anchorMin = rect->anchorMax = {0.5f, 1};
      rect->anchoredPosition = {0, -along};
    } else {
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->anchoredPosition = {along, 0};
    }
  }
}
