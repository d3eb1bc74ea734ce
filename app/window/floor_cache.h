#pragma once
// The background and the floor of the world (the figures that stay put while the game
// plays, such as the platforms), drawn once into a texture and copied under every
// frame by SDL's software renderer. It is drawn again only when it would look
// different: another output size, another background, or other floor triangles (the
// camera moved, the floor changed). Other renderers draw the floor every frame.

#include <SDL.h>

#include <vector>

#include "app/window/geometry_batch.h"

namespace app {

class FloorCache {
 public:
  // `pixelFormat` is the format of the renderer's output, so the copy is a plain one.
  FloorCache(SDL_Renderer* renderer, Uint32 pixelFormat);
  ~FloorCache();
  FloorCache(const FloorCache&) = delete;
  FloorCache& operator=(const FloorCache&) = delete;

  // Fills the output with the background and draws `floor` (a triangle list in drawing
  // order) over it, from the cached image while that is current.
  void Draw(PaintColor background, const std::vector<PaintVertex>& floor);
  // The renderer lost its textures' contents: the next Draw paints the image again.
  void Forget() { current_ = false; }

 private:
  bool Matches(int width, int height, PaintColor background, const std::vector<PaintVertex>& floor) const;
  bool PrepareTexture(int width, int height);
  void PaintDirectly(PaintColor background, const std::vector<PaintVertex>& floor);

  SDL_Renderer* renderer_;
  Uint32 pixelFormat_;
  GeometryBatch batch_;
  bool worthCaching_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  bool current_ = false;
  PaintColor background_{};
  std::vector<PaintVertex> floor_;
};

}  // namespace app
