#include "app/window/geometry_batch.h"

#include <algorithm>

namespace app {

void GeometryBatch::Add(std::span<const SDL_Vertex> triangles) {
  const bool opaque =
      std::all_of(triangles.begin(), triangles.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (opaque != opaque_) {
    Flush();
    opaque_ = opaque;
  }
  vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace app
