#include "app/window/blended_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace app {

namespace {

// SDL's blend arithmetic: a product of two bytes scaled down by 255, rounding down.
unsigned ScaledProduct(unsigned a, unsigned b) { return a * b / 255; }

int ByteOf(Uint8 shift) { return shift / 8; }

// scaled(keep, value) + add, the division by 255 done exactly as (x + 1 + x / 256) / 256
// for every product of two bytes, in 16 bits.
Uint8 Blend(Uint8 value, Uint16 keep, Uint16 add) {
  const auto product = static_cast<Uint16>(value * keep);
  return static_cast<Uint8>(static_cast<Uint16>((product + 1 + (product >> 8)) >> 8) + add);
}

}  // namespace

BlendedFill::BlendedFill(SDL_Renderer* renderer, SDL_Surface* target) : target_(renderer, target) {}

void BlendedFill::Fill(const SDL_FRect& rect, SDL_Color color) {
  SDL_Renderer* const renderer = target_.renderer();
  if (!target_.Drawable()) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer, &rect);
    return;
  }
  // What the renderer has queued lands first.
  SDL_RenderFlush(renderer);

  // The rectangle as the software renderer rounds it: truncated, at least one pixel.
  SDL_Rect area = FilledArea(rect);
  SDL_Rect bounds{};
  if (!target_.DrawableArea(bounds) || !SDL_IntersectRect(&area, &bounds, &area)) return;

  // Each byte of a pixel becomes scaled(255 - alpha, byte) + its premultiplied colour;
  // a format without alpha keeps its spare byte at zero. The pattern of four bytes is
  // laid out four times, so a row goes sixteen bytes at a time through vector code.
  SDL_Surface* const target = target_.surface();
  const SDL_PixelFormat& format = *target->format;
  const unsigned alpha = color.a;
  std::array<Uint16, 16> keepBy{};
  std::array<Uint16, 16> addBy{};
  auto channel = [&](Uint8 shift, unsigned premultiplied) {
    for (int pixel = 0; pixel < 4; ++pixel) {
      keepBy[static_cast<std::size_t>(pixel * 4 + ByteOf(shift))] = static_cast<Uint16>(255 - alpha);
      addBy[static_cast<std::size_t>(pixel * 4 + ByteOf(shift))] = static_cast<Uint16>(premultiplied);
    }
  };
  channel(format.Rshift, ScaledProduct(color.r, alpha));
  channel(format.Gshift, ScaledProduct(color.g, alpha));
  channel(format.Bshift, ScaledProduct(color.b, alpha));
  if (format.Amask != 0) channel(format.Ashift, alpha);

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* pixels = static_cast<Uint8*>(target->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * 4;
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * target->pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
    std::size_t i = 0;
    for (; i + 16 <= rowBytes; i += 16) {
      // Through a local copy, which nothing else can alias, so the sixteen go as one.
      std::array<Uint8, 16> chunk;
      std::memcpy(chunk.data(), row + i, 16);
      for (std::size_t j = 0; j < 16; ++j) chunk[j] = Blend(chunk[j], keepBy[j], addBy[j]);
      std::memcpy(row + i, chunk.data(), 16);
    }
    for (; i < rowBytes; ++i) row[i] = Blend(row[i], keepBy[i % 16], addBy[i % 16]);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace app
