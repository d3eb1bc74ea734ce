#pragma once
// Opaque solid rectangles written straight into the surface a software renderer draws
// on: the same pixels as SDL's fill (the same rounding of the rectangle, the colour
// mapped alike) put down with plain stores, where SDL's own fill of a large rectangle
// took twice as long.

#include <SDL.h>

#include "app/window/software_target.h"

namespace app {

class OpaqueFill {
 public:
  // `target` is the surface `renderer` (a software renderer) draws on; null, or a
  // format other than 32 bits of 8-bit channels, and every fill goes through SDL.
  OpaqueFill(SDL_Renderer* renderer, SDL_Surface* target);

  // As SDL_RenderFillRectF with SDL_BLENDMODE_NONE in `color`, within the renderer's
  // clip rectangle; null `rect` fills the whole output.
  void Fill(const SDL_FRect* rect, SDL_Color color);
  void Retarget(SDL_Surface* target) { target_.Retarget(target); }

 private:
  SoftwareTarget target_;
};

}  // namespace app
