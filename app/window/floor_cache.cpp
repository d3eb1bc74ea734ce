#include "app/window/floor_cache.h"

#include <cstring>

#include "app/window/software_target.h"

namespace app {

// Only SDL's software renderer gains from the cache: it fills every pixel of every
// polygon itself. A GPU draws a few dozen polygons as fast as it copies a screenful
// of texels, and a software OpenGL (Mesa's llvmpipe, as under Xvfb) copies far slower.
FloorCache::FloorCache(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target)
    : renderer_(renderer),
      pixelFormat_(pixelFormat),
      batch_(renderer, target),
      fill_(renderer, target),
      worthCaching_(IsSoftwareRenderer(renderer) && SDL_RenderTargetSupported(renderer)) {}

FloorCache::~FloorCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool FloorCache::Floor::Shows(int w, int h, PaintColor b, const std::vector<PaintVertex>& t) const {
  // A vertex is plain floats and bytes without padding: equal bytes, equal drawing.
  static_assert(sizeof(PaintVertex) == 2 * sizeof(float) + 4);
  return current && w == width && h == height && b == background && t.size() == triangles.size() &&
         (t.empty() || std::memcmp(t.data(), triangles.data(), t.size() * sizeof(PaintVertex)) == 0);
}

void FloorCache::Floor::Set(int w, int h, PaintColor b, const std::vector<PaintVertex>& t) {
  current = true;
  width = w;
  height = h;
  background = b;
  triangles = t;
}

bool FloorCache::PrepareTexture(int width, int height) {
  if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, pixelFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureWidth_ = width;
  textureHeight_ = height;
  return true;
}

void FloorCache::PaintDirectly(PaintColor background, const std::vector<PaintVertex>& floor) {
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
  batch_.Add(floor);
  batch_.Flush();
}

void FloorCache::PaintOnOutput(int width, int height, PaintColor background, const std::vector<PaintVertex>& floor) {
  // A clear would ignore the clip rectangle; a fill of the whole output keeps to it and
  // puts the same pixels.
  fill_.Fill({0, 0, static_cast<float>(width), static_cast<float>(height)},
             {background.r, background.g, background.b, background.a});
  batch_.Add(floor);
  batch_.Flush();
}

void FloorCache::Draw(PaintColor background, const std::vector<PaintVertex>& floor) {
  int width = 0, height = 0;
  if (!worthCaching_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    PaintDirectly(background, floor);
    return;
  }
  if (!cached_.Shows(width, height, background, floor)) {
    // A floor that may be gone next frame (the camera moving) is not worth a texture.
    if (batch_.WritesDirectly() && !lastSeen_.Shows(width, height, background, floor)) {
      lastSeen_.Set(width, height, background, floor);
      PaintOnOutput(width, height, background, floor);
      return;
    }
    cached_.current = false;
    if (!PrepareTexture(width, height) || SDL_SetRenderTarget(renderer_, texture_) != 0) {
      PaintDirectly(background, floor);  // slower, never wrong
      return;
    }
    PaintDirectly(background, floor);
    SDL_SetRenderTarget(renderer_, nullptr);
    cached_.Set(width, height, background, floor);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace app
