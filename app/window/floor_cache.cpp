#include "app/window/floor_cache.h"

#include <cstring>

#include "app/window/software_target.h"

namespace app {

// Only SDL's software renderer gains from the cache: it fills every pixel of every
// polygon itself. A GPU draws a few dozen polygons as fast as it copies a screenful
// of texels, and a software OpenGL (Mesa's llvmpipe, as under Xvfb) copies far slower.
FloorCache::FloorCache(SDL_Renderer* renderer, Uint32 pixelFormat)
    : renderer_(renderer),
      pixelFormat_(pixelFormat),
      batch_(renderer),
      worthCaching_(IsSoftwareRenderer(renderer) && SDL_RenderTargetSupported(renderer)) {}

FloorCache::~FloorCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool FloorCache::Matches(int width, int height, PaintColor background, const std::vector<PaintVertex>& floor) const {
  // A vertex is plain floats and bytes without padding: equal bytes, equal drawing.
  static_assert(sizeof(PaintVertex) == 2 * sizeof(float) + 4);
  return current_ && width == width_ && height == height_ && background == background_ &&
         floor.size() == floor_.size() &&
         (floor.empty() || std::memcmp(floor.data(), floor_.data(), floor.size() * sizeof(PaintVertex)) == 0);
}

bool FloorCache::PrepareTexture(int width, int height) {
  if (texture_ && width == width_ && height == height_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  width_ = width;
  height_ = height;
  return true;
}

void FloorCache::PaintDirectly(PaintColor background, const std::vector<PaintVertex>& floor) {
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
  batch_.Add(floor);
  batch_.Flush();
}

void FloorCache::Draw(PaintColor background, const std::vector<PaintVertex>& floor) {
  int width = 0, height = 0;
  if (!worthCaching_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    PaintDirectly(background, floor);
    return;
  }
  if (!Matches(width, height, background, floor)) {
    current_ = false;
    if (!PrepareTexture(width, height) || SDL_SetRenderTarget(renderer_, texture_) != 0) {
      PaintDirectly(background, floor);  // slower, never wrong
      return;
    }
    PaintDirectly(background, floor);
    SDL_SetRenderTarget(renderer_, nullptr);
    background_ = background;
    floor_ = floor;
    current_ = true;
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace app
