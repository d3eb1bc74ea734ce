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
  // `pixelFormat`: the format of the renderer's output (a window's).
  FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile);
  // A software renderer drawing on `target`, which some fills write to directly.
  FramePainter(SDL_Renderer* renderer, SDL_Surface* target, const std::filesystem::path& fontFile);

  void Paint(engine::World& world);
  // The renderer lost its textures' contents (a device reset): draw everything anew.
  void ForgetCachedImages() {
    worldPainter_.ForgetCachedImages();
    interfacePainter_.ForgetCachedImages();
  }
  bool hasFont() const { return texts_.hasFont(); }

 private:
  FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target,
               const std::filesystem::path& fontFile);

  TextCache texts_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
};

}  // namespace app
