#include "app/window/floor_cache.h"

#include <cstring>

namespace app {

FloorCache::FloorCache(SDL_Renderer* renderer, Uint32 pixelFormat)
    : renderer_(renderer), pixelFormat_(pixelFormat), batch_(renderer) {}

FloorCache::~FloorCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool FloorCache::Matches(int width, int height, SDL_Color background,
                         const std::vector<SDL_Vertex>& floor) const {
  // SDL_Vertex is plain floats and bytes without padding: equal bytes, equal drawing.
  return current_ && width == width_ && height == height_ &&
         std::memcmp(&background, &background_, sizeof background) == 0 && floor.size() == floor_.size() &&
         (floor.empty() || std::memcmp(floor.data(), floor_.data(), floor.size() * sizeof(SDL_Vertex)) == 0);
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

void FloorCache::PaintDirectly(SDL_Color background, const std::vector<SDL_Vertex>& floor) {
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
  batch_.Add(floor);
  batch_.Flush();
}

void FloorCache::Draw(SDL_Color background, const std::vector<SDL_Vertex>& floor) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    PaintDirectly(background, floor);
    return;
  }
  if (!Matches(width, height, background, floor)) {
    current_ = false;
    if (!SDL_RenderTargetSupported(renderer_) || !PrepareTexture(width, height) ||
        SDL_SetRenderTarget(renderer_, texture_) != 0) {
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
