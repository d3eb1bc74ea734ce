#include "app/window/kept_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/window/direct_triangles.h"

namespace app {

KeptTriangles::KeptTriangles(SDL_Renderer* renderer, Uint32 pixelFormat)
    : renderer_(renderer),
      textureFormat_(SDL_ISPIXELFORMAT_ALPHA(pixelFormat) && SDL_BYTESPERPIXEL(pixelFormat) == 4
                         ? pixelFormat
                         : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) {}

bool KeptTriangles::Draw(std::span<const PaintVertex> triangles) {
  ++draws_;
  if (triangles.empty()) return true;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const PaintVertex& v : triangles) {
    vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
  }
  // Only opaque lists are kept: a kept picture's pixels are opaque or clear.
  const bool opaque =
      std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
  if (!opaque) return false;
  const Kept* kept = KeptFor(vertices);
  if (!kept) return false;
  // Its covered pixels are opaque and the rest clear: blending the copy lays down
  // exactly the pixels the triangles would.
  SDL_RenderCopy(renderer_, kept->texture, nullptr, &kept->at);
  return true;
}

KeptTriangles::Kept* KeptTriangles::KeptFor(const std::vector<SDL_Vertex>& triangles) {
  const std::size_t bytes = triangles.size() * sizeof(SDL_Vertex);
  for (Kept& kept : kept_) {
    if (kept.triangles.size() != triangles.size() || std::memcmp(kept.triangles.data(), triangles.data(), bytes) != 0) {
      continue;
    }
    kept.lastUsed = draws_;
    if (!kept.texture && !MakeTexture(kept)) return nullptr;
    return &kept;
  }
  // A first sighting: remembered in place of the longest unused.
  if (kept_.size() < kKept) kept_.emplace_back();
  Kept& oldest = *std::min_element(kept_.begin(), kept_.end(),
                                   [](const Kept& a, const Kept& b) { return a.lastUsed < b.lastUsed; });
  if (oldest.texture) SDL_DestroyTexture(oldest.texture);
  oldest = Kept{triangles, nullptr, {}, draws_};
  return nullptr;
}

bool KeptTriangles::MakeTexture(Kept& kept) {
  // Whole pixels around every corner, so the triangles are only moved by whole pixels
  // and cover the same pixels as on the output.
  float left = kept.triangles.front().position.x, right = left;
  float top = kept.triangles.front().position.y, bottom = top;
  for (const SDL_Vertex& v : kept.triangles) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  if (left < 0 || top < 0) return false;  // the output's edge cuts it: drawn as it is
  kept.at = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  kept.at.w = static_cast<int>(std::ceil(right)) - kept.at.x + 2;
  kept.at.h = static_cast<int>(std::ceil(bottom)) - kept.at.y + 2;
  std::vector<SDL_Vertex> moved = kept.triangles;
  for (SDL_Vertex& v : moved) {
    v.position.x -= static_cast<float>(kept.at.x);
    v.position.y -= static_cast<float>(kept.at.y);
  }
  // Drawn into an image of our own, clear to start with, the way the output would
  // get them (written straight into it: SDL's own filling of a large wheel took a
  // frame's worth of time), then made a texture.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kept.at.w, kept.at.h, 32, textureFormat_);
  if (!picture) return false;
  SDL_FillRect(picture, nullptr, 0);
  bool drawn = false;
  if (SDL_Renderer* painter = SDL_CreateSoftwareRenderer(picture)) {
    SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE);
    drawn = DirectTriangles(painter, picture).Draw(moved) ||
            SDL_RenderGeometry(painter, nullptr, moved.data(), static_cast<int>(moved.size()), nullptr, 0) == 0;
    SDL_RenderFlush(painter);
    SDL_DestroyRenderer(painter);
  }
  SDL_Texture* texture = drawn ? SDL_CreateTextureFromSurface(renderer_, picture) : nullptr;
  SDL_FreeSurface(picture);
  if (!texture) return false;
  if (SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0) {
    SDL_DestroyTexture(texture);
    return false;
  }
  kept.texture = texture;
  return true;
}

void KeptTriangles::Forget() {
  for (Kept& kept : kept_) {
    if (kept.texture) SDL_DestroyTexture(kept.texture);
  }
  kept_.clear();
}

}  // namespace app
