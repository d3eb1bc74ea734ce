/*
 * Decides whether pixels may be written straight into the surface of a software renderer, and
 * supplies the clipped area and the packed pixel values for that. Retarget turns a surface of an
 * unsuitable format into null, which Drawable then reports as false. DrawableArea and Map read the
 * surface without a check, so they need a true Drawable first.
 */
#include "app/window/software_target.h"

#include <cstring>
#include <initializer_list>

namespace app {

namespace {

bool HandledFormat(const SDL_PixelFormat& format) {
  if (format.BytesPerPixel != 4 || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
  for (const Uint32 mask : {format.Rmask, format.Gmask, format.Bmask}) {
    if (mask != 0xFFu && mask != 0xFF00u && mask != 0xFF0000u && mask != 0xFF000000u) return false;
  }
  // A format without alpha has an Aloss of 8, so its zero mask lets it through; one with alpha
  // must keep all 8 bits.
  return format.Amask == 0 || format.Aloss == 0;
}

}  // namespace

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer) { Retarget(target); }

void SoftwareTarget::Retarget(SDL_Surface* target) {
  target_ = target && HandledFormat(*target->format) ? target : nullptr;
}

bool SoftwareTarget::Drawable() const {
  if (!target_ || SDL_GetRenderTarget(renderer_)) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  return scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0;
}

bool SoftwareTarget::DrawableArea(SDL_Rect& area) const {
  area = {0, 0, target_->w, target_->h};
  if (!SDL_RenderIsClipEnabled(renderer_)) return true;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  return SDL_IntersectRect(&area, &clip, &area) == SDL_TRUE;
}

// The mask drops alpha where the format has none, which would otherwise spill into another
// channel: with shifts 16, 8 and 0, (255, 128, 0) gives 0xFF8000 whatever `a` is.
std::uint32_t SoftwareTarget::Map(Uint8 r, Uint8 g, Uint8 b, Uint8 a) const {
  const SDL_PixelFormat& f = *target_->format;
  return static_cast<std::uint32_t>(r) << f.Rshift | static_cast<std::uint32_t>(g) << f.Gshift |
         static_cast<std::uint32_t>(b) << f.Bshift | (static_cast<std::uint32_t>(a) << f.Ashift & f.Amask);
}

}  // namespace app
