#pragma once
// The background and the floor of the world (the figures that stay put while the game
// plays, such as the platforms), drawn into a texture and copied under every frame by
// SDL's software renderer while they stay as they are. A floor seen for the first time
// (the camera moved, the floor changed) is drawn as it is, straight into the target
// where triangles can be written there (see DirectTriangles); one that comes again the
// next frame is drawn into the texture and copied from then on, until it would look
// different: another output size, another background, or other floor triangles. Other
// renderers draw the floor every frame.

#include <SDL.h>

#include <vector>

#include "app/window/blended_fill.h"
#include "app/window/geometry_batch.h"

namespace app {

class FloorCache {
 public:
  // `pixelFormat` is the format of the renderer's output, so the copy is a plain one;
  // `target`: the surface a software renderer draws on, when triangles may be written
  // to it directly (may be null).
  FloorCache(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target = nullptr);
  ~FloorCache();
  FloorCache(const FloorCache&) = delete;
  FloorCache& operator=(const FloorCache&) = delete;

  // Fills the output (within its clip rectangle) with the background and draws `floor`
  // (a triangle list in drawing order) over it, from the cached image while that is
  // current.
  void Draw(PaintColor background, const std::vector<PaintVertex>& floor);
  // The renderer lost its textures' contents: the next Draw paints the image again.
  void Forget() { cached_.current = false; }
  void Retarget(SDL_Surface* target) {
    batch_.Retarget(target);
    fill_.Retarget(target);
  }

 private:
  // What a picture of the floor shows.
  struct Floor {
    bool current = false;
    int width = 0, height = 0;
    PaintColor background{};
    std::vector<PaintVertex> triangles;
    bool Shows(int width, int height, PaintColor background, const std::vector<PaintVertex>& triangles) const;
    void Set(int width, int height, PaintColor background, const std::vector<PaintVertex>& triangles);
  };

  bool PrepareTexture(int width, int height);
  // Onto the renderer's target now: cleared whole, then the floor.
  void PaintDirectly(PaintColor background, const std::vector<PaintVertex>& floor);
  // Onto the output, `width` x `height`, within its clip rectangle, the background and
  // the triangles written straight in.
  void PaintOnOutput(int width, int height, PaintColor background, const std::vector<PaintVertex>& floor);

  SDL_Renderer* renderer_;
  Uint32 pixelFormat_;
  GeometryBatch batch_;
  BlendedFill fill_;  // the background, opaque
  bool worthCaching_;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  Floor cached_;    // what the texture holds
  Floor lastSeen_;  // what was last drawn without the texture
};

}  // namespace app
