#pragma once
// Steady triangles on an SDL renderer. The software renderer fills each triangle pixel
// by pixel over its bounding box, most of a popup's frame for the wheel; an opaque list
// that comes the same way two frames running is kept in a texture and copied from then
// on, until it changes. Until then the caller draws the list as any other (on a
// software renderer's own surface that is the direct path, see DirectTriangles).

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "app/paint/draw_surface.h"

namespace app {

class KeptTriangles {
 public:
  // `pixelFormat`: the format of the renderer's output. A kept picture is in that
  // format where it has alpha (a copy then blends through SDL's fast same-layout path),
  // else in ARGB8888; its pixels are opaque or clear, which every blend puts down alike.
  KeptTriangles(SDL_Renderer* renderer, Uint32 pixelFormat);
  KeptTriangles(const KeptTriangles&) = delete;
  KeptTriangles& operator=(const KeptTriangles&) = delete;
  ~KeptTriangles() { Forget(); }

  // Copies the kept picture of `triangles`; false, having drawn nothing, when there is
  // none (yet) and the caller must draw them.
  bool Draw(std::span<const PaintVertex> triangles);
  // The renderer lost its textures' contents (a device reset).
  void Forget();

 private:
  struct Kept {
    std::vector<SDL_Vertex> triangles;
    SDL_Texture* texture = nullptr;  // made the second time the triangles come
    SDL_Rect at{};                   // where the texture goes, in output pixels
    std::uint64_t lastUsed = 0;
  };
  // A popup over the playground shows a dozen steady lists (the HUD's dials, the
  // collection's views); fewer places and every one of them pushes out another.
  static constexpr std::size_t kKept = 24;

  // The kept picture for these triangles, or null; a first sighting is remembered.
  Kept* KeptFor(const std::vector<SDL_Vertex>& triangles);
  bool MakeTexture(Kept& kept);

  SDL_Renderer* renderer_;
  Uint32 textureFormat_;
  std::vector<Kept> kept_;
  std::uint64_t draws_ = 0;
};

}  // namespace app
