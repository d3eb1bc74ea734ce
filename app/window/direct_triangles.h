#pragma once
// Opaque triangles written straight into the surface a software renderer draws on.
// SDL's software renderer tests every pixel of a triangle's bounding box and divides
// four times per pixel of a shaded one; the thin fan triangles of the figures made
// that most of a playground frame. This gives the same pixels (the same whole-pixel
// corners, pixel-centre test, top-left rule and integer colour blend) a row at a time:
// each row's covered span is solved from the edge functions, and the shading is
// multiplied out along it by the area's reciprocal, exactly, instead of divided.

#include <SDL.h>

#include <cstdint>
#include <span>

#include "app/window/software_target.h"

namespace app {

class DirectTriangles {
 public:
  DirectTriangles(SDL_Renderer* renderer, SDL_Surface* target);

  // As SDL_RenderGeometry with no texture and SDL_BLENDMODE_NONE, or with
  // SDL_BLENDMODE_BLEND when `blended` (the renderer's blend mode), within the
  // renderer's clip rectangle; false, having drawn nothing, where SDL's drawing must do
  // it all: not on the target now, or corners far outside it. Triangles that SDL might
  // pair into an upright rectangle (it fills those as rectangles), and blended ones
  // whose corners differ in alpha, are left to SDL in their place.
  bool Draw(std::span<const SDL_Vertex> triangles, bool blended = false);
  void Retarget(SDL_Surface* target);
  // Whether Draw writes into the target now (it may still leave some triangles to SDL).
  bool Drawable() const { return target_.Drawable(); }

 private:
  // One triangle, within `bounds`; a blended one is of one alpha.
  void Fill(const SDL_Vertex* triangle, const SDL_Rect& bounds, bool blended);
  // A fan of triangles of one colour round the first one's first corner, within
  // `bounds`, as its outline; false, having drawn nothing, where its slices' pixels
  // might not be the outline's (it is not convex once in whole pixels).
  bool FillFan(std::span<const SDL_Vertex> fan, const SDL_Rect& bounds, bool blended);

  SoftwareTarget target_;
  // Whether SDL blends onto the target as this does (found out when it is set, not in
  // the middle of a frame).
  bool blendsLikeSdl_ = false;
};

}  // namespace app
