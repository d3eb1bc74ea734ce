#include "app/window/blended_fill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

struct FillCase {
  SDL_FRect rect;
  bool clipped;
};

// Every fill must leave exactly the pixels SDL's own blended fill leaves, whatever the
// channel order, the rectangle's rounding, its overlap with the edges and the clip.
TEST(BlendedFill, GivesTheSamePixelsAsSdlsBlendedFill) {
  const FillCase cases[] = {
      {{0, 0, kWidth, kHeight}, false}, {{10.7f, 20.2f, 30.9f, 5.5f}, false}, {{5, 5, 0, 10}, false},
      {{5, 5, 10, 0.4f}, false},        {{-3.5f, -2, 10, 10}, false},         {{60, 40, 100, 100}, false},
      {{200, 200, 5, 5}, false},        {{0, 0, kWidth, kHeight}, true},      {{12.5f, 3.25f, 40.75f, 30.5f}, true},
      {{40, 40, 3, 3}, true},
  };
  const SDL_Color colours[] = {{255, 255, 255, 1}, {0, 0, 0, 158}, {24, 28, 44, 250}, {200, 90, 17, 127}};
  const SDL_Rect clip{8, 6, 30, 25};
  unsigned seed = 1;
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    for (const FillCase& fill : cases) {
      for (const SDL_Color& colour : colours) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " rect " << fill.rect.x << ","
                                        << fill.rect.y << " " << fill.rect.w << "x" << fill.rect.h
                                        << (fill.clipped ? " clipped" : "") << " alpha " << int(colour.a));
        ++seed;
        SurfacePtr bySdl = NoisySurface(kWidth, kHeight, format, seed);
        SurfacePtr byFill = NoisySurface(kWidth, kHeight, format, seed);
        ASSERT_EQ(Bytes(*bySdl), Bytes(*byFill));
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
          SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
          SDL_RenderFillRectF(renderer.get(), &fill.rect);
          SDL_RenderFlush(renderer.get());
        }
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(byFill.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          BlendedFill(renderer.get(), byFill.get()).Fill(fill.rect, colour);
        }
        EXPECT_EQ(Bytes(*byFill), Bytes(*bySdl));
      }
    }
  }
}

// Drawn after what was queued before it and before what is queued after it.
TEST(BlendedFill, KeepsItsPlaceAmongTheRenderersDrawing) {
  SurfacePtr surface = NoisySurface(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, 7);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), 200, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  BlendedFill(renderer.get(), surface.get()).Fill({0, 0, kWidth, kHeight}, {0, 0, 0, 128});
  const SDL_Rect corner{0, 0, 4, 4};
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 255, 255);
  SDL_RenderFillRect(renderer.get(), &corner);
  SDL_RenderFlush(renderer.get());
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  const Uint8* middle = pixels + 20 * surface->pitch + 20 * 4;
  // 200 scaled by 127/255, the dim's black adding nothing.
  EXPECT_EQ(middle[0], 99);
  EXPECT_EQ(middle[2], 0);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[2], 255);
}

}  // namespace
}  // namespace app
