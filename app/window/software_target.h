#pragma once
// The surface a software renderer draws on, for drawing that writes its pixels there
// itself (see BlendedFill, DirectTriangles): only 32-bit formats of 8-bit channels, and
// only while the renderer draws on that surface unscaled and unshifted.

#include <SDL.h>

#include <cstdint>

namespace app {

// Whether `renderer` is SDL's software renderer.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

class SoftwareTarget {
 public:
  // `target` is the surface `renderer` draws on; null, or a format this cannot write,
  // and `Drawable` is always false.
  SoftwareTarget(SDL_Renderer* renderer, SDL_Surface* target);

  // Whether the renderer draws on the target now, unscaled and unshifted.
  bool Drawable() const;
  // The target's pixels that drawing reaches now: the whole surface within the
  // renderer's clip rectangle; false when that is empty.
  bool DrawableArea(SDL_Rect& area) const;
  // A pixel of the colour as SDL_MapRGBA gives it for the target.
  std::uint32_t Map(Uint8 r, Uint8 g, Uint8 b, Uint8 a) const;

  // The renderer now draws on `target` (a window's surface is made anew when the
  // window's size changes).
  void Retarget(SDL_Surface* target);

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return target_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
};

}  // namespace app
