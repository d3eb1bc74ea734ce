#include "app/window/direct_triangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

// Triangles of every kind the painters send: large and thin, fans round a point, both
// windings, corners off the surface, shaded and flat, upright rectangles and nearly
// upright ones, a translucent ball, some degenerate.
// Blended ones have alphas from clear to opaque, the ends included.
std::vector<SDL_Vertex> RandomTriangles(unsigned seed, bool shaded, bool blended = false) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> coordinate(-30, kWidth + 30);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> alpha(-20, 275);
  std::vector<SDL_Vertex> vertices;
  auto colour = [&] {
    return SDL_Color{static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                     static_cast<Uint8>(byte(random)),
                     blended ? static_cast<Uint8>(std::clamp(alpha(random), 0, 255)) : Uint8{255}};
  };
  for (int t = 0; t < 40; ++t) {
    const SDL_Color flat = colour();
    for (int k = 0; k < 3; ++k) {
      vertices.push_back({{coordinate(random), coordinate(random)}, shaded ? colour() : flat, {0, 0}});
    }
  }
  // A fan, as a sphere or a dial is drawn.
  const SDL_FPoint centre{40.3f, 37.8f};
  for (int i = 0; i < 24; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / 24, a1 = 6.2831853f * static_cast<float>(i + 1) / 24;
    vertices.push_back({centre, colour(), {0, 0}});
    vertices.push_back({{centre.x + 31 * std::cos(a0), centre.y + 31 * std::sin(a0)},
                        shaded ? colour() : SDL_Color{9, 8, 7, 255},
                        {0, 0}});
    vertices.push_back({{centre.x + 31 * std::cos(a1), centre.y + 31 * std::sin(a1)},
                        shaded ? colour() : SDL_Color{9, 8, 7, 255},
                        {0, 0}});
  }
  // Discs and sectors of one colour, as the interface's discs and dials are drawn: whole
  // fans, part fans, small and large, some reaching past the edges.
  std::uniform_real_distribution<float> fraction(0, 1);
  for (int disc = 0; disc < 4; ++disc) {
    const SDL_Color color = colour();
    const SDL_FPoint c{coordinate(random), coordinate(random)};
    const float radius = 3 + 40 * fraction(random);
    const float from = 6.2831853f * fraction(random);
    const float sweep = disc % 2 == 0 ? 6.2831853f : 0.5f + 4 * fraction(random);
    const int slices = 5 + disc * 6;
    auto rim = [&](int i) {
      const float a = from + sweep * static_cast<float>(i) / static_cast<float>(slices);
      return SDL_FPoint{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    };
    for (int i = 0; i < slices; ++i) {
      for (const SDL_FPoint p : {c, rim(i), rim(i + 1)}) vertices.push_back({p, shaded ? colour() : color, {0, 0}});
    }
  }
  // Nearly upright rectangles: their corners share whole pixels, not positions, so SDL
  // draws them as triangles. (Before any upright one: SDL draws the triangles after a
  // rectangle of a list as blended ones, which sets the spare byte of a format without
  // alpha, as direct drawing does not.)
  for (const SDL_FRect r : {SDL_FRect{4.2f, 50.1f, 60.3f, 7.6f}, SDL_FRect{70.4f, -3.3f, 9.2f, 70.5f}}) {
    const SDL_Color c = colour();
    const SDL_FPoint a{r.x, r.y}, b{r.x + r.w, r.y + 0.4f}, d{r.x + 0.3f, r.y + r.h}, e{r.x + r.w, r.y + r.h};
    for (const SDL_FPoint p : {a, b, e, e, d, a}) vertices.push_back({p, shaded ? colour() : c, {0, 0}});
  }
  // A translucent ball: shaded, of one alpha.
  const SDL_Color ball = colour();
  const SDL_FPoint middle{61.7f, 45.2f};
  for (int i = 0; i < 19; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / 19, a1 = 6.2831853f * static_cast<float>(i + 1) / 19;
    for (const SDL_FPoint p : {middle, SDL_FPoint{middle.x + 37 * std::cos(a0), middle.y + 29 * std::sin(a0)},
                               SDL_FPoint{middle.x + 37 * std::cos(a1), middle.y + 29 * std::sin(a1)}}) {
      SDL_Color c = shaded ? colour() : ball;
      c.a = ball.a;
      vertices.push_back({p, c, {0, 0}});
    }
  }
  // Upright rectangles as two triangles, some with fractions, which SDL fills as
  // rectangles where their colour is flat.
  for (const SDL_FRect r : {SDL_FRect{0.6f, 1.7f, 1.8f, 30.2f}, SDL_FRect{20.5f, 10.5f, 40.9f, 0.8f},
                            SDL_FRect{-5.5f, 60.2f, 50.7f, 9.9f}}) {
    const SDL_Color c = colour();
    const SDL_FPoint a{r.x, r.y}, b{r.x + r.w, r.y}, d{r.x, r.y + r.h}, e{r.x + r.w, r.y + r.h};
    for (const SDL_FPoint p : {a, b, e, e, d, a}) vertices.push_back({p, shaded ? colour() : c, {0, 0}});
    for (const SDL_FPoint p : {a, b, d, b, e, d}) vertices.push_back({p, shaded ? colour() : c, {0, 0}});
  }
  // Flat: every corner on one line.
  for (const SDL_FPoint p : {SDL_FPoint{3, 3}, SDL_FPoint{20, 20}, SDL_FPoint{40.5f, 40.5f}}) {
    vertices.push_back({p, colour(), {0, 0}});
  }
  return vertices;
}

// Every triangle list must leave exactly the pixels SDL's own drawing leaves, whatever
// the channel order, the corners' fractions and windings, the edges, the clip and, for
// blended triangles, the alpha of the colours and of the pixels below.
TEST(DirectTriangles, GivesTheSamePixelsAsSdlsGeometry) {
  const SDL_Rect clip{11, 7, 50, 41};
  unsigned seed = 1;
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    for (const bool blended : {false, true}) {
      for (const bool shaded : {false, true}) {
        for (const bool clipped : {false, true}) {
          for (int round = 0; round < 6; ++round) {
            ++seed;
            SCOPED_TRACE(testing::Message()
                         << SDL_GetPixelFormatName(format) << (blended ? " blended" : "")
                         << (shaded ? " shaded" : " flat") << (clipped ? " clipped" : "") << " seed " << seed);
            const std::vector<SDL_Vertex> triangles = RandomTriangles(seed, shaded, blended);
            const SDL_BlendMode mode = blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
            SurfacePtr bySdl = NoisySurface(kWidth, kHeight, format, seed);
            SurfacePtr byDirect = NoisySurface(kWidth, kHeight, format, seed);
            {
              RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
              if (clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
              SDL_SetRenderDrawBlendMode(renderer.get(), mode);
              SDL_RenderGeometry(renderer.get(), nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                                 0);
              SDL_RenderFlush(renderer.get());
            }
            {
              RendererPtr renderer(SDL_CreateSoftwareRenderer(byDirect.get()), SDL_DestroyRenderer);
              if (clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
              SDL_SetRenderDrawBlendMode(renderer.get(), mode);
              ASSERT_TRUE(DirectTriangles(renderer.get(), byDirect.get()).Draw(triangles, blended));
            }
            EXPECT_EQ(Bytes(*byDirect), Bytes(*bySdl));
          }
        }
      }
    }
  }
}

// Where SDL draws in its own way or elsewhere, the triangles are left to it.
TEST(DirectTriangles, LeavesToSdlWhatItDrawsOtherwise) {
  SurfacePtr surface = NoisySurface(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, 3);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  const SDL_Color red{255, 0, 0, 255};
  const std::vector<SDL_Vertex> far{{{10, 10}, red, {0, 0}}, {{30, 12}, red, {0, 0}}, {{-90000, 30}, red, {0, 0}}};
  const std::vector<SDL_Vertex> plain{{{10, 10}, red, {0, 0}}, {{30, 12}, red, {0, 0}}, {{12, 30}, red, {0, 0}}};
  const std::vector<Uint8> before = Bytes(*surface);
  DirectTriangles direct(renderer.get(), surface.get());
  EXPECT_FALSE(direct.Draw(far));
  EXPECT_EQ(Bytes(*surface), before);
  SDL_RenderSetScale(renderer.get(), 2, 2);
  EXPECT_FALSE(direct.Draw(plain));
  SDL_RenderSetScale(renderer.get(), 1, 1);
  EXPECT_FALSE(DirectTriangles(renderer.get(), nullptr).Draw(plain));
  EXPECT_EQ(Bytes(*surface), before);
  EXPECT_TRUE(direct.Draw(plain));
  EXPECT_NE(Bytes(*surface), before);
}

// Drawn after what was queued before it and before what is queued after it.
TEST(DirectTriangles, KeepsItsPlaceAmongTheRenderersDrawing) {
  SurfacePtr surface = NoisySurface(kWidth, kHeight, SDL_PIXELFORMAT_RGBA32, 5);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), 200, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  const SDL_Color blue{0, 0, 255, 255};
  const std::vector<SDL_Vertex> cover{{{-1, -1}, blue, {0, 0}}, {{300, -5}, blue, {0, 0}}, {{-7, 300}, blue, {0, 0}}};
  ASSERT_TRUE(DirectTriangles(renderer.get(), surface.get()).Draw(cover));
  const SDL_Rect corner{0, 0, 4, 4};
  SDL_SetRenderDrawColor(renderer.get(), 0, 255, 0, 255);
  SDL_RenderFillRect(renderer.get(), &corner);
  SDL_RenderFlush(renderer.get());
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  const Uint8* middle = pixels + 20 * surface->pitch + 20 * 4;
  EXPECT_EQ(middle[0], 0);
  EXPECT_EQ(middle[2], 255);
  EXPECT_EQ(pixels[1], 255);
  EXPECT_EQ(pixels[2], 0);
}

}  // namespace
}  // namespace app
