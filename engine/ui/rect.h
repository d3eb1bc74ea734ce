#pragma once
// Rect: an axis-aligned rectangle in screen pixels (origin bottom-left, y up), the
// shape every interface object is laid out, drawn and hit-tested as.

#include <algorithm>

#include "engine/base/math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0;  // bottom-left corner
  float width = 0, height = 0;

  static Rect FromCorners(Vector2 a, Vector2 b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
  }
  // Zero-sized when the two do not overlap.
  static Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // (0, 0) is the bottom-left corner, (1, 1) the top-right.
  Vector2 PointAt(Vector2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
  // Half-open, so a point on an edge shared by two neighbours belongs to one of them.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
