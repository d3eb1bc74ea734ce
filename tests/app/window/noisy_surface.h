#pragma once
// Surfaces for comparing our drawing with SDL's byte for byte: filled with noise, so a
// pixel either side of an edge that one of them touches and the other does not shows.

#include <SDL.h>

#include <memory>
#include <random>
#include <vector>

namespace app {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using RendererPtr = std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)>;

inline SurfacePtr NoisySurface(int width, int height, Uint32 format, unsigned seed) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
  std::mt19937 random(seed);
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int i = 0; i < surface->pitch * surface->h; ++i) bytes[i] = static_cast<Uint8>(random());
  return surface;
}

inline std::vector<Uint8> Bytes(const SDL_Surface& surface) {
  const auto* bytes = static_cast<const Uint8*>(surface.pixels);
  return {bytes, bytes + surface.pitch * surface.h};
}

}  // namespace app
