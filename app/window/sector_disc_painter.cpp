#include "app/window/sector_disc_painter.h"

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

SDL_Color ToSdl(const engine::Color& c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

void SectorDiscPainter::Paint(const engine::SectorDisc& disc, const SDL_FRect& box) {
  ++paints_;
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
  if (!opaque) {
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (const Kept* kept = KeptFor(vertices)) {
    // Its covered pixels are opaque and the rest clear: blending the copy lays down
    // exactly the pixels the triangles would.
    SDL_RenderCopy(renderer_, kept->texture, nullptr, &kept->at);
    return;
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

SectorDiscPainter::Kept* SectorDiscPainter::KeptFor(const std::vector<SDL_Vertex>& triangles) {
  const std::size_t bytes = triangles.size() * sizeof(SDL_Vertex);
  for (Kept& kept : kept_) {
    if (kept.triangles.size() != triangles.size() || std::memcmp(kept.triangles.data(), triangles.data(), bytes) != 0) {
      continue;
    }
    kept.lastUsed = paints_;
    if (!kept.texture && !MakeTexture(kept)) return nullptr;
    return &kept;
  }
  // A first sighting: remembered in place of the longest unused.
  if (kept_.size() < kKeptDiscs) kept_.emplace_back();
  Kept& oldest = *std::min_element(kept_.begin(), kept_.end(),
                                   [](const Kept& a, const Kept& b) { return a.lastUsed < b.lastUsed; });
  if (oldest.texture) SDL_DestroyTexture(oldest.texture);
  oldest = Kept{triangles, nullptr, {}, paints_};
  return nullptr;
}

bool SectorDiscPainter::MakeTexture(Kept& kept) {
  // Whole pixels around every corner, so the triangles are only moved by whole pixels
  // and cover the same pixels as on the window.
  float left = kept.triangles.front().position.x, right = left;
  float top = kept.triangles.front().position.y, bottom = top;
  for (const SDL_Vertex& v : kept.triangles) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  if (left < 0 || top < 0) return false;  // the window's edge cuts it: drawn as it is
  kept.at = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  kept.at.w = static_cast<int>(std::ceil(right)) - kept.at.x + 2;
  kept.at.h = static_cast<int>(std::ceil(bottom)) - kept.at.y + 2;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kept.at.w, kept.at.h);
  if (!texture) return false;
  std::vector<SDL_Vertex> moved = kept.triangles;
  for (SDL_Vertex& v : moved) {
    v.position.x -= static_cast<float>(kept.at.x);
    v.position.y -= static_cast<float>(kept.at.y);
  }
  SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  bool drawn = SDL_SetRenderTarget(renderer_, texture) == 0;
  if (drawn) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    drawn = SDL_RenderClear(renderer_) == 0 &&
            SDL_RenderGeometry(renderer_, nullptr, moved.data(), static_cast<int>(moved.size()), nullptr, 0) == 0;
    SDL_SetRenderTarget(renderer_, previous);
  }
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  if (!drawn || SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0) {
    SDL_DestroyTexture(texture);
    return false;
  }
  kept.texture = texture;
  return true;
}

void SectorDiscPainter::Forget() {
  for (Kept& kept : kept_) {
    if (kept.texture) SDL_DestroyTexture(kept.texture);
  }
  kept_.clear();
}

}  // namespace app
