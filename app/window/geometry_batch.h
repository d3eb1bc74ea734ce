#pragma once
// Collects triangles and hands them to the renderer in as few calls as the drawing
// order allows: one call per run of triangles of the same kind. Opaque triangles are
// drawn without blending, which the software renderer does much faster (it blends
// through a scratch image per triangle) and which looks the same.

#include <SDL.h>

#include <span>
#include <vector>

#include "app/paint/draw_surface.h"

namespace app {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // A triangle list; drawn after everything added before it.
  void Add(std::span<const PaintVertex> triangles);
  // Draws what has been collected; call before drawing anything else.
  void Flush();

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  bool opaque_ = true;
};

}  // namespace app
