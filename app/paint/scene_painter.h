#pragma once
// Paints one frame of a world on a surface: the background, the 3D world through the
// main camera, then the interface on top (which shows what other cameras see where it
// has images of their render textures). The window and the page both paint with it.

#include "app/paint/draw_surface.h"
#include "app/paint/interface_painter.h"
#include "app/paint/world_painter.h"
#include "engine/fwd.h"

namespace app {

class ScenePainter {
 public:
  explicit ScenePainter(DrawSurface& surface);

  void Paint(engine::World& world);

 private:
  DrawSurface& surface_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
};

}  // namespace app
