#include "app/window/floor_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 70;

// A floor as the platforms make one: slanted boxes' faces, a disc, both windings, some
// corners off the output, moved `by` pixels to the right; an upright rectangle last.
std::vector<PaintVertex> Floor(float by) {
  std::vector<PaintVertex> floor;
  const auto add = [&](float x, float y, PaintColor c) { floor.push_back({{x + by, y}, c}); };
  const PaintColor green{65, 109, 55, 255}, dark{51, 85, 43, 255}, wood{97, 59, 55, 255};
  for (int i = 0; i < 4; ++i) {
    const float x = -12.3f + 27.1f * static_cast<float>(i), y = 20.4f + 9.7f * static_cast<float>(i);
    add(x, y, green), add(x + 21.6f, y - 3.1f, green), add(x + 24.2f, y + 6.9f, green);
    add(x, y, green), add(x + 24.2f, y + 6.9f, green), add(x + 2.7f, y + 10.2f, green);
    add(x + 2.7f, y + 10.2f, dark), add(x + 24.2f, y + 6.9f, dark), add(x + 23.8f, y + 15.3f, dark);
  }
  for (int i = 0; i < 12; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / 12, a1 = 6.2831853f * static_cast<float>(i + 1) / 12;
    add(44.6f, 51.2f, wood), add(44.6f + 14 * std::cos(a0), 51.2f + 9 * std::sin(a0), wood);
    add(44.6f + 14 * std::cos(a1), 51.2f + 9 * std::sin(a1), wood);
  }
  add(60.5f, 3.5f, dark), add(80.5f, 3.5f, dark), add(80.5f, 12.5f, dark);
  add(80.5f, 12.5f, dark), add(60.5f, 12.5f, dark), add(60.5f, 3.5f, dark);
  return floor;
}

// What the floor looks like drawn afresh by SDL: the background, then the triangles.
void PaintAfresh(SDL_Surface* surface, const std::optional<SDL_Rect>& clip, PaintColor background,
                 const std::vector<PaintVertex>& floor) {
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface), SDL_DestroyRenderer);
  if (clip) SDL_RenderSetClipRect(renderer.get(), &*clip);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
  SDL_RenderFillRect(renderer.get(), nullptr);
  std::vector<SDL_Vertex> vertices;
  for (const PaintVertex& v : floor) {
    vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  }
  SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  SDL_RenderFlush(renderer.get());
}

// Frame after frame, drawn directly, from a new cached image or from the kept one, the
// floor leaves exactly the pixels a fresh drawing leaves: after each kind of change
// (the triangles, the background, the clip, a lost texture) and when nothing changed.
TEST(FloorCache, GivesTheSamePixelsAsAFreshDrawingAfterEveryChange) {
  const PaintColor night{34, 40, 58, 255}, dusk{90, 40, 58, 255};
  const SDL_Rect corner{5, 8, 40, 30};
  struct Frame {
    PaintColor background;
    float moved;
    std::optional<SDL_Rect> clip;
    bool forget = false;
  };
  const std::vector<Frame> frames{
      {night, 0, {}},     {night, 0, {}},     {night, 0, {}},    {night, 0.5f, {}},   {night, 1.25f, {}},
      {night, 1.25f, {}}, {night, 1.25f, {}}, {dusk, 1.25f, {}}, {dusk, 1.25f, {}},   {dusk, 1.25f, corner},
      {dusk, 1.25f, {}},  {dusk, 0, corner},  {dusk, 0, corner}, {dusk, 0, {}, true}, {dusk, 0, {}},
      {night, 0, {}},     {night, 0, {}},
  };
  for (const Uint32 format :
       {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA32}) {
    SurfacePtr output = NoisySurface(kWidth, kHeight, format, 7);
    RendererPtr renderer(SDL_CreateSoftwareRenderer(output.get()), SDL_DestroyRenderer);
    FloorCache cache(renderer.get(), format, output.get());
    int index = 0;
    for (const Frame& frame : frames) {
      SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " frame " << index++);
      // Noise where the floor goes: every pixel must be put there again.
      SurfacePtr fresh = NoisySurface(kWidth, kHeight, format, static_cast<unsigned>(index));
      std::memcpy(output->pixels, fresh->pixels, static_cast<std::size_t>(output->pitch) * kHeight);
      const std::vector<PaintVertex> floor = Floor(frame.moved);
      PaintAfresh(fresh.get(), frame.clip, frame.background, floor);
      if (frame.forget) cache.Forget();
      if (frame.clip) {
        SDL_RenderSetClipRect(renderer.get(), &*frame.clip);
      } else {
        SDL_RenderSetClipRect(renderer.get(), nullptr);
      }
      cache.Draw(frame.background, floor);
      SDL_RenderFlush(renderer.get());
      ASSERT_EQ(Bytes(*output), Bytes(*fresh));
    }
  }
}

}  // namespace
}  // namespace app
