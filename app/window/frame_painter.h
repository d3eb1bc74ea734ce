#pragma once
// Paints one frame of a world with an SDL renderer (a window's or a surface's).

#include <SDL.h>

#include <filesystem>

#include "app/paint/scene_painter.h"
#include "app/window/sdl_surface.h"
#include "engine/fwd.h"

namespace app {

class FramePainter {
 public:
  // `pixelFormat`: the format of the renderer's output (a window's).
  FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile)
      : surface_(renderer, pixelFormat, nullptr, fontFile), painter_(surface_) {}
  // A software renderer drawing on `target`, which some fills write to directly.
  FramePainter(SDL_Renderer* renderer, SDL_Surface* target, const std::filesystem::path& fontFile)
      : surface_(renderer, target->format->format, target, fontFile), painter_(surface_) {}

  void Paint(engine::World& world) { painter_.Paint(world); }
  // A software renderer of a window now draws on `target`, the window's surface.
  void Retarget(SDL_Surface* target) { surface_.Retarget(target); }
  // The renderer lost its textures' contents (a device reset): draw everything anew.
  void ForgetCachedImages() { surface_.ForgetCachedImages(); }
  bool hasFont() const { return surface_.hasFont(); }

 private:
  SdlSurface surface_;
  ScenePainter painter_;
};

}  // namespace app
