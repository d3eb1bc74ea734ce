#include "app/window/blended_fill.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

// SDL's blend arithmetic: a product of two bytes scaled down by 255, rounding down.
unsigned ScaledProduct(unsigned a, unsigned b) { return a * b / 255; }

int ByteOf(Uint8 shift) { return shift / 8; }

void SortedUnique(std::vector<int>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

BlendedFill::BlendedFill(SDL_Renderer* renderer, SDL_Surface* target) : target_(renderer, target) {}

void BlendedFill::Retarget(SDL_Surface* target) {
  pending_.clear();
  target_.Retarget(target);
}

BlendLayer BlendedFill::LayerOf(SDL_Color color) const {
  // Each byte of a pixel becomes scaled(255 - alpha, byte) + its premultiplied colour;
  // a format without alpha keeps its spare byte at zero (a scale of zero, adding zero).
  const SDL_PixelFormat& format = *target_.surface()->format;
  const unsigned alpha = color.a;
  BlendLayer layer;
  auto channel = [&](Uint8 shift, unsigned premultiplied) {
    for (int pixel = 0; pixel < 4; ++pixel) {
      const auto at = static_cast<std::size_t>(pixel * 4 + ByteOf(shift));
      layer.scale[at] = ScaleFor(255 - alpha);
      layer.add[at] = static_cast<Uint16>(premultiplied);
    }
  };
  channel(format.Rshift, ScaledProduct(color.r, alpha));
  channel(format.Gshift, ScaledProduct(color.g, alpha));
  channel(format.Bshift, ScaledProduct(color.b, alpha));
  if (format.Amask != 0) channel(format.Ashift, alpha);
  return layer;
}

void BlendedFill::Add(const SDL_FRect& rect, SDL_Color color) {
  SDL_Renderer* const renderer = target_.renderer();
  // A clear colour only zeroes the spare byte of a format without alpha, which a layer's
  // 16-bit scale cannot say (it would keep the other bytes at 255/255): SDL does that.
  const bool onlyZeroesSpareByte = color.a == 0 && target_.surface() && target_.surface()->format->Amask == 0;
  if (!target_.Drawable() || onlyZeroesSpareByte) {
    Flush();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    // Opaque colours cover what is below them either way; blending them only costs time.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(renderer, &rect);
    return;
  }
  // The rectangle as the software renderer rounds it: truncated, at least one pixel.
  SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect bounds{};
  if (!target_.DrawableArea(bounds) || !SDL_IntersectRect(&area, &bounds, &area)) return;
  // Else a clear colour leaves every byte as it is.
  if (color.a == 0) return;
  pending_.push_back({area, color.a == 255, LayerOf(color)});
}

void BlendedFill::SpansOfBand(int top, int bottom) {
  spans_.clear();
  spanLayers_.clear();
  edges_.clear();
  auto coversBand = [&](const Pending& fill) { return fill.area.y <= top && fill.area.y + fill.area.h >= bottom; };
  for (const Pending& fill : pending_) {
    if (!coversBand(fill)) continue;
    edges_.push_back(fill.area.x);
    edges_.push_back(fill.area.x + fill.area.w);
  }
  SortedUnique(edges_);
  for (std::size_t e = 0; e + 1 < edges_.size(); ++e) {
    Span span{edges_[e], edges_[e + 1], false, {}, spanLayers_.size(), 0};
    for (const Pending& fill : pending_) {
      if (!coversBand(fill) || fill.area.x > span.left || fill.area.x + fill.area.w < span.right) continue;
      // What an opaque fill covers no longer shows: the pixels come out the same
      // whatever they were, so they are worked out once.
      if (fill.opaque) {
        span.covered = true;
        spanLayers_.resize(span.firstLayer);
      }
      spanLayers_.push_back(&fill.layer);
    }
    span.layerCount = spanLayers_.size() - span.firstLayer;
    if (span.layerCount == 0) continue;
    if (span.covered) {
      BlendRows({span.pixels.data(), 0, span.pixels.size(), 1},
                std::span(spanLayers_).subspan(span.firstLayer, span.layerCount));
      spanLayers_.resize(span.firstLayer);
      span.layerCount = 0;
    }
    spans_.push_back(span);
  }
}

void BlendedFill::DrawBand(int top, int bottom) {
  SDL_Surface* const target = target_.surface();
  Uint8* const firstRow = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(top) * target->pitch;
  for (const Span& span : spans_) {
    const PixelRows rows{firstRow + static_cast<std::ptrdiff_t>(span.left) * 4, target->pitch,
                         static_cast<std::size_t>(span.right - span.left) * 4, bottom - top};
    if (span.covered) {
      RepeatRows(rows, span.pixels);
    } else {
      BlendRows(rows, std::span(spanLayers_).subspan(span.firstLayer, span.layerCount));
    }
  }
}

void BlendedFill::Flush() {
  if (pending_.empty()) return;
  // What the renderer has queued lands first.
  SDL_RenderFlush(target_.renderer());
  SDL_Surface* const target = target_.surface();
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  // Bands of rows between the fills' top and bottom edges, each split at the left and
  // right edges of the fills over it.
  rows_.clear();
  for (const Pending& fill : pending_) {
    rows_.push_back(fill.area.y);
    rows_.push_back(fill.area.y + fill.area.h);
  }
  SortedUnique(rows_);
  for (std::size_t band = 0; band + 1 < rows_.size(); ++band) {
    SpansOfBand(rows_[band], rows_[band + 1]);
    DrawBand(rows_[band], rows_[band + 1]);
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  pending_.clear();
}

}  // namespace app
