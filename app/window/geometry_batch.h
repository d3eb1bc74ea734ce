#pragma once
// Collects triangles and hands them to the renderer in as few calls as the drawing
// order allows: one call per run of triangles of the same kind. Opaque triangles are
// drawn without blending, which the software renderer does much faster (it blends
// through a scratch image per triangle) and which looks the same; on a software
// renderer's own surface they are written there directly (see DirectTriangles).

#include <SDL.h>

#include <span>
#include <vector>

#include "app/paint/draw_surface.h"
#include "app/window/direct_triangles.h"

namespace app {

class GeometryBatch {
 public:
  // `target`: the surface a software renderer draws on, when opaque triangles may be
  // written to it directly (may be null).
  explicit GeometryBatch(SDL_Renderer* renderer, SDL_Surface* target = nullptr)
      : renderer_(renderer), direct_(renderer, target) {}

  // A triangle list; drawn after everything added before it.
  void Add(std::span<const PaintVertex> triangles);
  // Draws what has been collected; call before drawing anything else.
  void Flush();
  void Retarget(SDL_Surface* target) { direct_.Retarget(target); }
  // Whether triangles are written straight into the renderer's target now.
  bool WritesDirectly() const { return direct_.Drawable(); }

 private:
  SDL_Renderer* renderer_;
  DirectTriangles direct_;
  std::vector<SDL_Vertex> vertices_;
  bool opaque_ = true;
};

}  // namespace app
