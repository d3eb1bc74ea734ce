/*
 * Recomputes the position from the parent's current turn each late update, so no error builds up.
 */
#include "game/ui/orbit.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

void Orbit::LateUpdate() {
  const engine::GameObject* parent = gameObject().parent();
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!parent || !rect) return;
  const float degrees = angle + parent->transform().localEulerAngles().z;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  // With radius 100, angle 90 and the parent turned by 90, the label sits at (-100, 0).
  rect->anchoredPosition = {radius * std::cos(radians), radius * std::sin(radians)};
}
