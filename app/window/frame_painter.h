#pragma once
// Paints one frame of a world: the background, the 3D world through the main
// camera, then the interface on top.

#include <SDL.h>

#include <filesystem>

#include "app/window/interface_painter.h"
#include "app/window/text_cache.h"
#include "app/window/world_painter.h"

namespace engine {
class World;
}

namespace app {

class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, const std::filesystem::path& fontFile);

  void Paint(engine::World& world);
  bool hasFont() const { return texts_.hasFont(); }

 private:
  SDL_Renderer* renderer_;
  TextCache texts_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
};

}  // namespace app
