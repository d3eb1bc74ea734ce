#pragma once
// Draws a SectorDisc: its sectors as fans of triangles, turned by its object's rotation.
// The software renderer fills each of those triangles pixel by pixel over its bounding
// box, most of a popup's frame for the wheel; an opaque disc that is drawn the same way
// two frames running is kept in a texture and copied from then on, until it turns or
// changes.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/fwd.h"

namespace app {

class SectorDiscPainter {
 public:
  explicit SectorDiscPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  SectorDiscPainter(const SectorDiscPainter&) = delete;
  SectorDiscPainter& operator=(const SectorDiscPainter&) = delete;
  ~SectorDiscPainter() { Forget(); }

  // `box` is the disc's rect in window pixels (y down).
  void Paint(const engine::SectorDisc& disc, const SDL_FRect& box);
  // The renderer lost its textures' contents (a device reset).
  void Forget();

 private:
  struct Kept {
    std::vector<SDL_Vertex> triangles;
    SDL_Texture* texture = nullptr;  // made the second time the triangles come
    SDL_Rect at{};                   // where the texture goes, in window pixels
    std::uint64_t lastUsed = 0;
  };
  static constexpr std::size_t kKeptDiscs = 8;

  // The kept picture for these triangles, or null; a first sighting is remembered.
  Kept* KeptFor(const std::vector<SDL_Vertex>& triangles);
  bool MakeTexture(Kept& kept);

  SDL_Renderer* renderer_;
  std::vector<Kept> kept_;
  std::uint64_t paints_ = 0;
};

}  // namespace app
