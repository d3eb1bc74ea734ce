#pragma once
// Paints one frame of a world: the background, the 3D world through the main
// camera, then the interface on top (which shows what other cameras see where it
// has images of their render textures).

#include <SDL.h>

#include <filesystem>

#include "app/window/interface_painter.h"
#include "app/window/text_cache.h"
#include "app/window/world_painter.h"
#include "engine/fwd.h"

namespace app {

class FramePainter {
 public:
  // `pixelFormat`: the format of the renderer's output (a window's or a surface's).
  FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile);

  void Paint(engine::World& world);
  // The renderer lost its textures' contents (a device reset): draw everything anew.
  void ForgetCachedImages() { worldPainter_.ForgetCachedImages(); }
  bool hasFont() const { return texts_.hasFont(); }

 private:
  TextCache texts_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
};

}  // namespace app
