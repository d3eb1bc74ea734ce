/*
 * Builds one triangle list for the whole disc, a full circle in the rim colour and then the
 * sectors over it, and hands it to the surface in a single call. The order within the list
 * matters, since the sectors must cover the circle's inside.
 */
#include "app/paint/sector_disc_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/sector_disc.h"

namespace app {

namespace {

constexpr int kSegmentsPerSector = 16;
constexpr float kRimShare = 0.04f;  // of the radius
constexpr float kSectorGapDegrees = 0.8f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

void PaintSectorDisc(DrawSurface& surface, const engine::SectorDisc& disc, const PaintRect& box, float opacity) {
  const int count = static_cast<int>(disc.sectors.size());
  if (count == 0) return;
  const PaintPoint centre{box.x + box.w / 2, box.y + box.h / 2};
  // The shorter side decides, so the disc stays round in an oblong box.
  const float radius = std::min(box.w, box.h) / 2;
  const float turn = disc.transform().eulerAngles().z;
  const float share = 360.0f / static_cast<float>(count);
  // Angles counter-clockwise with y up; the window's y runs down, hence the minus.
  auto at = [&](float degrees, float r) {
    const float a = Radians(degrees);
    return PaintPoint{centre.x + std::cos(a) * r, centre.y - std::sin(a) * r};
  };
  std::vector<PaintVertex> vertices;
  auto fan = [&](float from, float to, float r, PaintColor color) {
    for (int s = 0; s < kSegmentsPerSector; ++s) {
      const float a0 = from + (to - from) * static_cast<float>(s) / kSegmentsPerSector;
      const float a1 = from + (to - from) * static_cast<float>(s + 1) / kSegmentsPerSector;
      vertices.push_back({centre, color});
      vertices.push_back({at(a0, r), color});
      vertices.push_back({at(a1, r), color});
    }
  };
  const PaintColor rim = Faded(ToPaintColor(disc.rim), opacity);
  fan(0, 360, radius, rim);
  for (int i = 0; i < count; ++i) {
    // Sectors follow each other clockwise: with four of them, the first centred at 90 and no turn,
    // the centres are 90, 0, -90 and -180 degrees.
    const float middle = disc.firstSectorCentre + turn - share * static_cast<float>(i);
    // A hair narrower than its share, so the rim shows between sectors (a lone sector
    // is the whole disc).
    const float gap = count > 1 ? kSectorGapDegrees : 0;
    // The gap comes off both sides, so each of four sectors spans 88.4 of its 90 degrees. At a
    // radius of 100 they reach 96, leaving a rim of 4.
    fan(middle - share / 2 + gap, middle + share / 2 - gap, radius * (1 - kRimShare),
        Faded(ToPaintColor(disc.sectors[static_cast<std::size_t>(i)]), opacity));
  }
  surface.DrawSteadyTriangles(vertices);
}

}  // namespace app
