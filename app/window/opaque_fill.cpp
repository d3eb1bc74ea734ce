/*
 * Fills a rectangle with one colour by storing a mapped pixel value row by row into the target's
 * memory, or through SDL's own fill when the target is not drawable.
 */
#include "app/window/opaque_fill.h"

#include <algorithm>
#include <cstdint>

namespace app {

OpaqueFill::OpaqueFill(SDL_Renderer* renderer, SDL_Surface* target) : target_(renderer, target) {}

void OpaqueFill::Fill(const SDL_FRect* rect, SDL_Color color) {
  SDL_Renderer* const renderer = target_.renderer();
  if (!target_.Drawable()) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer, rect);
    return;
  }
  // What the renderer has queued lands first.
  SDL_RenderFlush(renderer);
  SDL_Rect bounds{};
  if (!target_.DrawableArea(bounds)) return;
  SDL_Rect area = bounds;
  if (rect) {
    area = FilledArea(*rect);
    if (!SDL_IntersectRect(&area, &bounds, &area)) return;
  }
  SDL_Surface* const target = target_.surface();
  const std::uint32_t pixel = target_.Map(color.r, color.g, color.b, color.a);
  // For a surface that needs locking, pixels is valid only between lock and unlock.
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  // The pitch counts bytes, so rows are stepped as bytes: with a pitch of 256, an area at x 3, y 2
  // starts at 2 * 256 + 3 * 4 = 524.
  auto* row = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(area.y) * target->pitch +
              static_cast<std::ptrdiff_t>(area.x) * 4;
  for (int y = 0; y < area.h; ++y, row += target->pitch)
    std::fill_n(reinterpret_cast<std::uint32_t*>(row), area.w, pixel);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace app
