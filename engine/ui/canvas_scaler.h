#pragma once
// CanvasScaler: makes a canvas authored for one resolution fit any screen. The scale
// factor follows the screen width (match 0), the height (match 1), or a logarithmic
// blend of the two in between, so a screen twice as wide and half as tall as the
// reference keeps the scale at 1 with match 0.5.
//
// A screen wider than `widestAspect` (width over height) gets the canvas in a centred
// column of that aspect, the full height: a landscape window letterboxes a portrait
// layout instead of spreading it apart. The scale then follows the column.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0..1
  float widestAspect = 0;        // 0: the canvas covers the whole screen at any aspect

  // For the world's current screen.
  float scaleFactor() const;
  // The part of the screen the canvas covers, in screen pixels.
  Rect area() const;
  static Rect AreaFor(Vector2 screen, float widestAspect);
  // 1 when either size is not positive (a minimised window has no meaningful scale).
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
};

}  // namespace engine
