#pragma once
// Paints one frame of a world with an SDL renderer (a window's or a surface's).

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "app/paint/frame_record.h"
#include "app/paint/scene_painter.h"
#include "app/window/sdl_surface.h"
#include "engine/fwd.h"

namespace app {

class FramePainter {
 public:
  // `pixelFormat`: the format of the renderer's output (a window's).
  FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile)
      : renderer_(renderer), surface_(renderer, pixelFormat, nullptr, fontFile), painter_(surface_) {}
  // A software renderer drawing on `target`, which some fills write to directly.
  FramePainter(SDL_Renderer* renderer, SDL_Surface* target, const std::filesystem::path& fontFile)
      : renderer_(renderer), surface_(renderer, target->format->format, target, fontFile), painter_(surface_) {}

  void Paint(engine::World& world) { painter_.Paint(world); }
  // For an output that keeps its pixels from frame to frame (a software renderer's
  // surface): paints the frame only where it differs from the one this painted last
  // (all of it the first time and after RepaintAll), and says where that is, in
  // output pixels; nothing when the frame looks as the last one did.
  std::vector<SDL_Rect> PaintChanges(engine::World& world);
  // The output lost its pixels (a new surface, an uncovered window): the next
  // PaintChanges paints everything.
  void RepaintAll() { previous_.Clear({}); }

  // A software renderer of a window now draws on `target`, the window's surface.
  void Retarget(SDL_Surface* target) { surface_.Retarget(target); }
  // The renderer lost its textures' contents (a device reset): draw everything anew.
  void ForgetCachedImages() {
    surface_.ForgetCachedImages();
    RepaintAll();
  }
  bool hasFont() const { return surface_.hasFont(); }

 private:
  SDL_Renderer* renderer_;
  SdlSurface surface_;
  ScenePainter painter_;
  // This frame's drawing and the last one's, for PaintChanges.
  FrameRecord current_{surface_, {}};
  FrameRecord previous_{surface_, {}};
  ScenePainter recorder_{current_};
};

}  // namespace app
