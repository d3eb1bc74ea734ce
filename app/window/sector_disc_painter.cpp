#include "app/window/sector_disc_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/sector_disc.h"

namespace app {

namespace {

constexpr int kSegmentsPerSector = 16;
constexpr float kRimShare = 0.04f;  // of the radius
constexpr float kSectorGapDegrees = 0.8f;

SDL_Color ToSdl(const engine::Color& c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

void PaintSectorDisc(SDL_Renderer* renderer, const engine::SectorDisc& disc, const SDL_FRect& box) {
  const int count = static_cast<int>(disc.sectors.size());
  if (count == 0) return;
  const SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
  const float radius = std::min(box.w, box.h) / 2;
  const float turn = disc.transform().eulerAngles().z;
  const float share = 360.0f / static_cast<float>(count);
  // Angles counter-clockwise with y up; the window's y runs down, hence the minus.
  auto at = [&](float degrees, float r) {
    const float a = Radians(degrees);
    return SDL_FPoint{centre.x + std::cos(a) * r, centre.y - std::sin(a) * r};
  };
  std::vector<SDL_Vertex> vertices;
  auto fan = [&](float from, float to, float r, SDL_Color color) {
    for (int s = 0; s < kSegmentsPerSector; ++s) {
      const float a0 = from + (to - from) * static_cast<float>(s) / kSegmentsPerSector;
      const float a1 = from + (to - from) * static_cast<float>(s + 1) / kSegmentsPerSector;
      vertices.push_back({centre, color, {0, 0}});
      vertices.push_back({at(a0, r), color, {0, 0}});
      vertices.push_back({at(a1, r), color, {0, 0}});
    }
  };
  const SDL_Color rim = ToSdl(disc.rim);
  fan(0, 360, radius, rim);
  for (int i = 0; i < count; ++i) {
    const float middle = disc.firstSectorCentre + turn - share * static_cast<float>(i);
    // A hair narrower than its share, so the rim shows between sectors (a lone sector
    // is the whole disc).
    const float gap = count > 1 ? kSectorGapDegrees : 0;
    fan(middle - share / 2 + gap, middle + share / 2 - gap, radius * (1 - kRimShare),
        ToSdl(disc.sectors[static_cast<std::size_t>(i)]));
  }
  // An opaque disc is drawn without blending: the software renderer blends each triangle
  // through a scratch image of its own, and blending an opaque colour changes nothing.
  // A translucent one keeps the blend mode it finds, as it always has.
  const bool opaque =
      std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace app
