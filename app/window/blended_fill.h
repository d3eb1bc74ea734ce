#pragma once
// Blended solid rectangles written straight into the surface a software renderer draws
// on. SDL's own blended fill decodes and encodes every pixel through its format; a
// popup's full-screen dim and panels made that most of a frame. This fill gives the
// same pixels (the same rounding of the rectangle, the same integer blend) a row at a
// time, from one table of the scaled-down channel values per fill.

#include <SDL.h>

#include "app/window/software_target.h"

namespace app {

class BlendedFill {
 public:
  // `target` is the surface `renderer` (a software renderer) draws on; null, or a
  // format other than 32 bits of 8-bit channels, and every fill goes through SDL.
  BlendedFill(SDL_Renderer* renderer, SDL_Surface* target);

  // As SDL_RenderFillRectF with SDL_BLENDMODE_BLEND in `color`, within the renderer's
  // clip rectangle.
  void Fill(const SDL_FRect& rect, SDL_Color color);
  void Retarget(SDL_Surface* target) { target_.Retarget(target); }

 private:
  SoftwareTarget target_;
};

}  // namespace app
