/*
 * Paints the same fill on two surfaces of identical noise, once with SDL's own calls and once
 * through OpaqueFill, and compares every byte of both. A second test mixes OpaqueFill with SDL's
 * queued drawing on one surface and reads single pixels to see what covers what. OpaqueFill is
 * given a software renderer together with the very surface that renderer draws to, and pixels are
 * read only after a flush or once the renderer is gone.
 */
#include "app/window/opaque_fill.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

struct FillCase {
  std::optional<SDL_FRect> rect;  // none: the whole output
  bool clipped;
};

// Every fill must leave exactly the pixels SDL's own opaque fill leaves, whatever the
// channel order, the rectangle's rounding, its overlap with the edges and the clip.
TEST(OpaqueFill, GivesTheSamePixelsAsSdlsFill) {
  // Among the rectangles are one of no width, one less than half a pixel high, two hanging over
  // opposite corners and one wholly outside the 64 by 48 surface. The last row misses the clip,
  // which ends at x = 38 and y = 31, so nothing may be drawn.
  const FillCase cases[] = {
      {std::nullopt, false},
      {std::nullopt, true},
      {SDL_FRect{10.7f, 20.2f, 30.9f, 5.5f}, false},
      {SDL_FRect{5, 5, 0, 10}, false},
      {SDL_FRect{5, 5, 10, 0.4f}, false},
      {SDL_FRect{-3.5f, -2, 10, 10}, false},
      {SDL_FRect{60, 40, 100, 100}, false},
      {SDL_FRect{200, 200, 5, 5}, false},
      {SDL_FRect{0, 0, kWidth, kHeight}, true},
      {SDL_FRect{12.5f, 3.25f, 40.75f, 30.5f}, true},
      {SDL_FRect{40, 40, 3, 3}, true},
  };
  // Colours of the interface's panels; the last two with an alpha an opaque fill puts
  // down as it is.
  const SDL_Color colours[] = {{34, 40, 58, 255}, {255, 255, 255, 255}, {200, 90, 17, 127}, {1, 2, 3, 0}};
  const SDL_Rect clip{8, 6, 30, 25};
  unsigned seed = 1;
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    for (const FillCase& fill : cases) {
      for (const SDL_Color& colour : colours) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " case " << (&fill - cases) << " alpha "
                                        << int(colour.a));
        // Both surfaces take the same seed and so start equal; any difference afterwards comes
        // from the drawing.
        ++seed;
        SurfacePtr bySdl = NoisySurface(kWidth, kHeight, format, seed);
        SurfacePtr byFill = NoisySurface(kWidth, kHeight, format, seed);
        const SDL_FRect* rect = fill.rect ? &*fill.rect : nullptr;
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
          // Without blending the colour's alpha is written as given, which the colours with alpha
          // 127 and 0 rely on.
          SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
          SDL_RenderFillRectF(renderer.get(), rect);
          SDL_RenderFlush(renderer.get());
        }
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(byFill.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          OpaqueFill(renderer.get(), byFill.get()).Fill(rect, colour);
        }
        EXPECT_EQ(Bytes(*byFill), Bytes(*bySdl));
      }
    }
  }
}

// Drawn after what was queued before it and before what is queued after it.
TEST(OpaqueFill, KeepsItsPlaceAmongTheRenderersDrawing) {
  SurfacePtr surface = NoisySurface(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, 7);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), 200, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  const SDL_FRect left{0, 0, 10, kHeight};
  // The red clear may still be waiting in the renderer's queue here. If it ran after this fill, it
  // would paint over the blue strip.
  OpaqueFill(renderer.get(), surface.get()).Fill(&left, {0, 0, 255, 255});
  const SDL_Rect corner{0, 0, 4, 4};
  SDL_SetRenderDrawColor(renderer.get(), 0, 255, 0, 255);
  SDL_RenderFillRect(renderer.get(), &corner);
  SDL_RenderFlush(renderer.get());
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  // RGBA32 lays each pixel out as red, green, blue, alpha in memory. Row 20 lies below the green
  // corner; column 5 is inside the ten blue columns and column 30 is past them.
  const Uint8* blue = pixels + 20 * surface->pitch + 5 * 4;
  const Uint8* red = pixels + 20 * surface->pitch + 30 * 4;
  EXPECT_EQ(blue[0], 0);
  EXPECT_EQ(blue[2], 255);
  EXPECT_EQ(red[0], 200);
  EXPECT_EQ(pixels[1], 255);
  EXPECT_EQ(pixels[2], 0);
}

}  // namespace
}  // namespace app
