#include "app/window/blended_fill.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace app {

namespace {

// SDL's blend arithmetic: a product of two bytes scaled down by 255, rounding down.
unsigned ScaledProduct(unsigned a, unsigned b) { return a * b / 255; }

bool HandledFormat(const SDL_PixelFormat& format) {
  if (format.BytesPerPixel != 4 || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
  for (const Uint32 mask : {format.Rmask, format.Gmask, format.Bmask}) {
    if (mask != 0xFFu && mask != 0xFF00u && mask != 0xFF0000u && mask != 0xFF000000u) return false;
  }
  return format.Amask == 0 || format.Aloss == 0;
}

int ByteOf(Uint8 shift) { return shift / 8; }

// scaled(keep, value) + add, the division by 255 done exactly as (x + 1 + x / 256) / 256
// for every product of two bytes, in 16 bits.
Uint8 Blend(Uint8 value, Uint16 keep, Uint16 add) {
  const auto product = static_cast<Uint16>(value * keep);
  return static_cast<Uint8>(static_cast<Uint16>((product + 1 + (product >> 8)) >> 8) + add);
}

}  // namespace

BlendedFill::BlendedFill(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target && HandledFormat(*target->format) ? target : nullptr) {}

bool BlendedFill::DrawsOnTarget() const {
  if (!target_ || SDL_GetRenderTarget(renderer_)) return false;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  return scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0;
}

void BlendedFill::Fill(const SDL_FRect& rect, SDL_Color color) {
  if (!DrawsOnTarget()) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  // What the renderer has queued lands first.
  SDL_RenderFlush(renderer_);

  // The rectangle as the software renderer rounds it: truncated, at least one pixel.
  SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return;
  }
  if (!SDL_IntersectRect(&area, &bounds, &area)) return;

  // Each byte of a pixel becomes scaled(255 - alpha, byte) + its premultiplied colour;
  // a format without alpha keeps its spare byte at zero. The pattern of four bytes is
  // laid out four times, so a row goes sixteen bytes at a time through vector code.
  const SDL_PixelFormat& format = *target_->format;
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

  if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
  auto* pixels = static_cast<Uint8*>(target_->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(area.w) * 4;
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * target_->pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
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
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

}  // namespace app
