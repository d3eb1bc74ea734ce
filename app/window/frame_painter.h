#pragma once
// Paints one frame of a world: the background, the 3D world through the main
// camera, then the interface on top, and in images that show a camera's render
// texture what that camera sees.

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "app/window/interface_painter.h"
#include "app/window/text_cache.h"
#include "app/window/world_painter.h"

namespace engine {
class Camera;
class Image;
class World;
}  // namespace engine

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
  void PaintCameraViews(engine::World& world);

  TextCache texts_;
  std::vector<engine::Image*> images_;  // reused every frame
  std::vector<engine::Camera*> cameras_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
};

}  // namespace app
