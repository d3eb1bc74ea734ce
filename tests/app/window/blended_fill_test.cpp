/*
 * Draws the same fills on two surfaces prepared alike, once through SDL's software renderer and
 * once through BlendedFill, and demands equal bytes afterwards. SDL's result is the expected
 * value, so the blending formula is not repeated here. Both ways of drawing are covered: Fill for
 * one rectangle at a time, and Add followed by Flush for many. The last test has no twin surface
 * and reads single pixels instead, to see that a fill keeps its order among the renderer's queued
 * commands. Random input comes from fixed seeds, so a failing case can be run again.
 */
#include "app/window/blended_fill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

// The rectangles below are chosen against this size: one at 60,40 of 100x100 sticks out at the
// right and bottom, and one at 200,200 misses the target altogether.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A rectangle to fill, and whether the renderer has the clip set while it is filled.
struct FillCase {
  SDL_FRect rect;
  bool clipped;
};

// Every fill must leave exactly the pixels SDL's own blended fill leaves, whatever the
// channel order, the rectangle's rounding, its overlap with the edges and the clip.
TEST(BlendedFill, GivesTheSamePixelsAsSdlsBlendedFill) {
  // Among them are a zero width, a height under one pixel, a negative origin and fractions on all
  // four values. The last case lies wholly outside the clip, which ends before x 38 and y 31, so
  // nothing may change.
  const FillCase cases[] = {
      {{0, 0, kWidth, kHeight}, false}, {{10.7f, 20.2f, 30.9f, 5.5f}, false}, {{5, 5, 0, 10}, false},
      {{5, 5, 10, 0.4f}, false},        {{-3.5f, -2, 10, 10}, false},         {{60, 40, 100, 100}, false},
      {{200, 200, 5, 5}, false},        {{0, 0, kWidth, kHeight}, true},      {{12.5f, 3.25f, 40.75f, 30.5f}, true},
      {{40, 40, 3, 3}, true},
  };
  const SDL_Color colours[] = {{255, 255, 255, 1}, {0, 0, 0, 158}, {24, 28, 44, 250}, {200, 90, 17, 127}};
  const SDL_Rect clip{8, 6, 30, 25};
  unsigned seed = 1;
  // The formats differ in the order of their channels, and RGB888 has no alpha channel.
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    for (const FillCase& fill : cases) {
      for (const SDL_Color& colour : colours) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " rect " << fill.rect.x << ","
                                        << fill.rect.y << " " << fill.rect.w << "x" << fill.rect.h
                                        << (fill.clipped ? " clipped" : "") << " alpha " << int(colour.a));
        // Each of the 160 combinations gets its own background, while both surfaces of one
        // combination share the seed.
        ++seed;
        SurfacePtr bySdl = NoisySurface(kWidth, kHeight, format, seed);
        SurfacePtr byFill = NoisySurface(kWidth, kHeight, format, seed);
        // Checks the premise: if the surfaces differed before the fills, the comparison at the end
        // would mean nothing.
        ASSERT_EQ(Bytes(*bySdl), Bytes(*byFill));
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
          SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
          SDL_RenderFillRectF(renderer.get(), &fill.rect);
          // SDL may hold drawing commands in a queue. The flush puts the fill into the surface
          // before the renderer is destroyed and the bytes are read.
          SDL_RenderFlush(renderer.get());
        }
        {
          RendererPtr renderer(SDL_CreateSoftwareRenderer(byFill.get()), SDL_DestroyRenderer);
          if (fill.clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
          // No flush follows: the pixels must be in the surface once Fill has returned and the
          // temporary is gone.
          BlendedFill(renderer.get(), byFill.get()).Fill(fill.rect, colour);
        }
        EXPECT_EQ(Bytes(*byFill), Bytes(*bySdl));
      }
    }
  }
}

// Flushes after each fill, so successive calls land one after another. The colour and blend mode
// stay set on the renderer.
void SdlFill(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color colour,
             SDL_BlendMode mode = SDL_BLENDMODE_BLEND) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_SetRenderDrawBlendMode(renderer, mode);
  SDL_RenderFillRectF(renderer, &rect);
  SDL_RenderFlush(renderer);
}

// Every byte under every alpha, in every channel: the blend's arithmetic is exact.
TEST(BlendedFill, BlendsEveryByteUnderEveryAlphaAsSdlDoes) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
    // Row 0 holds each byte value in every channel; row 1 the same, reversed.
    SurfacePtr bySdl(SDL_CreateRGBSurfaceWithFormat(0, 256, 2, 32, format), SDL_FreeSurface);
    SurfacePtr byFill(SDL_CreateRGBSurfaceWithFormat(0, 256, 2, 32, format), SDL_FreeSurface);
    // The alpha given here is not used; the inner loop puts its own in its place.
    for (const SDL_Color& base : {SDL_Color{255, 255, 255, 0}, SDL_Color{0, 0, 0, 0}, SDL_Color{200, 90, 17, 0}}) {
      for (int alpha = 0; alpha < 256; ++alpha) {
        SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " alpha " << alpha);
        // Both surfaces are reused for every colour and alpha, so the pattern is written afresh to
        // remove the previous fill.
        for (SDL_Surface* surface : {bySdl.get(), byFill.get()}) {
          auto* bytes = static_cast<Uint8*>(surface->pixels);
          for (int i = 0; i < 256 * 4; ++i) {
            bytes[i] = static_cast<Uint8>(i / 4);
            // Four bytes make a pixel, so pixel 10 holds 10 in each byte and the one below it 245.
            // The second row starts at the pitch, which may be more than 256 x 4 bytes.
            bytes[surface->pitch + i] = static_cast<Uint8>(255 - i / 4);
          }
        }
        const SDL_Color colour{base.r, base.g, base.b, static_cast<Uint8>(alpha)};
        RendererPtr sdl(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
        SdlFill(sdl.get(), {0, 0, 256, 2}, colour);
        RendererPtr ours(SDL_CreateSoftwareRenderer(byFill.get()), SDL_DestroyRenderer);
        BlendedFill(ours.get(), byFill.get()).Fill({0, 0, 256, 2}, colour);
        // Stops at the first mismatch; otherwise one wrong formula could report up to 1536
        // failures.
        ASSERT_EQ(Bytes(*byFill), Bytes(*bySdl));
      }
    }
  }
}

// Fills added together and drawn at one flush leave what SDL leaves drawing them one
// after another (opaque ones unblended): overlapping in every way, of every width up to
// a few vector lengths, more of them over one pixel than go through it at once, each in
// the clip of the moment it was added.
TEST(BlendedFill, AddedFillsGiveTheSamePixelsAsSdlsFillsOneAfterAnother) {
  struct Added {
    SDL_FRect rect;
    SDL_Color colour;
    bool clipped;
  };
  // One generator runs through all formats and rounds, so adding or removing a draw changes every
  // case after it.
  std::mt19937 random(5);
  auto any = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    for (int round = 0; round < 40; ++round) {
      std::vector<Added> fills;
      const int count = 1 + any(9);
      for (int f = 0; f < count; ++f) {
        // The left edge runs from -3.5 to 67.5 and the top from -4 to 43, with sizes from 0 up.
        // Fills may thus be empty, cross an edge or start beyond the right side.
        const SDL_FRect rect{static_cast<float>(any(kWidth + 8) - 4) + 0.5f, static_cast<float>(any(kHeight) - 4),
                             static_cast<float>(any(kWidth + 4)), static_cast<float>(any(kHeight))};
        const SDL_Color colour{static_cast<Uint8>(any(256)), static_cast<Uint8>(any(256)), static_cast<Uint8>(any(256)),
                               static_cast<Uint8>(any(256))};
        fills.push_back({rect, colour, any(4) == 0});
      }
      // Five fills over the whole target, whatever else comes.
      if (round % 4 == 0) {
        for (int f = 0; f < 5; ++f) fills.push_back({{0, 0, kWidth, kHeight}, {30, 60, 90, 100}, false});
      }
      // An opaque fill among them, then more blended over part of it.
      if (round % 3 == 0) {
        // The position may be anywhere from before the first fill to after the last, so the opaque
        // fill can have blended ones under it, over it or both.
        const auto at = fills.begin() + any(static_cast<int>(fills.size()) + 1);
        fills.insert(at, {{static_cast<float>(any(kWidth)), static_cast<float>(any(kHeight)),
                           static_cast<float>(any(kWidth)), static_cast<float>(any(kHeight))},
                          {static_cast<Uint8>(any(256)), 80, 200, 255},
                          any(2) == 0});
        fills.push_back({{4, 4, 20, 20}, {10, 250, 40, 230}, false});
      }
      SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " round " << round);
      const unsigned seed = static_cast<unsigned>(100 + round);
      SurfacePtr bySdl = NoisySurface(kWidth, kHeight, format, seed);
      SurfacePtr byFill = NoisySurface(kWidth, kHeight, format, seed);
      const SDL_Rect clip{8, 6, 30, 25};
      {
        RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
        for (const Added& fill : fills) {
          SDL_RenderSetClipRect(renderer.get(), fill.clipped ? &clip : nullptr);
          // Chosen by the alpha alone, since a random colour can be opaque as well.
          SdlFill(renderer.get(), fill.rect, fill.colour,
                  fill.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
      }
      {
        RendererPtr renderer(SDL_CreateSoftwareRenderer(byFill.get()), SDL_DestroyRenderer);
        BlendedFill blended(renderer.get(), byFill.get());
        for (const Added& fill : fills) {
          // The clip can change between two calls of Add, and by the time of Flush only the last
          // one is still set on the renderer. Each fill must therefore keep the clip it was added
          // under.
          SDL_RenderSetClipRect(renderer.get(), fill.clipped ? &clip : nullptr);
          blended.Add(fill.rect, fill.colour);
        }
        blended.Flush();
      }
      ASSERT_EQ(Bytes(*byFill), Bytes(*bySdl));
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
  // The red clear may still be queued at this point. Were it to land after the fill, it would wipe
  // the dim out and the middle would read 200.
  BlendedFill(renderer.get(), surface.get()).Fill({0, 0, kWidth, kHeight}, {0, 0, 0, 128});
  const SDL_Rect corner{0, 0, 4, 4};
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 255, 255);
  // Queued after the fill, so it must stay undimmed: a dim landing late would turn its blue of 255
  // into about 127.
  SDL_RenderFillRect(renderer.get(), &corner);
  SDL_RenderFlush(renderer.get());
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  const Uint8* middle = pixels + 20 * surface->pitch + 20 * 4;
  // 200 scaled by 127/255, the dim's black adding nothing.
  EXPECT_EQ(middle[0], 99);
  // RGBA32 keeps red, green, blue and alpha in this byte order, so index 2 is blue. The pixel at
  // 20,20 lies outside the blue corner.
  EXPECT_EQ(middle[2], 0);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[2], 255);
}

}  // namespace
}  // namespace app
