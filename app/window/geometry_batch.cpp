/*
 * Gathers triangles into one run until the kind changes or the caller flushes, then draws the run
 * directly if it can and through SDL otherwise.
 */
#include "app/window/geometry_batch.h"

#include <algorithm>

namespace app {

void GeometryBatch::Add(std::span<const PaintVertex> triangles) {
  const bool opaque =
      std::all_of(triangles.begin(), triangles.end(), [](const PaintVertex& v) { return v.color.a == 255; });
  // One translucent vertex makes the whole list blended; the earlier run goes out first, so the
  // drawing order holds.
  if (opaque != opaque_) {
    Flush();
    opaque_ = opaque;
  }
  for (const PaintVertex& v : triangles) {
    vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  }
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (direct_.Draw(vertices_, !opaque_)) {
    vertices_.clear();
    return;
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace app
