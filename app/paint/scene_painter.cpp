/*
 * Shares one world painter between the main view and the interface's camera images, and ends the
 * surface's frame after both have drawn.
 */
#include "app/paint/scene_painter.h"

namespace app {

namespace {
constexpr PaintColor kBackground{34, 40, 58, 255};
}

ScenePainter::ScenePainter(DrawSurface& surface)
    : surface_(surface), worldPainter_(surface), interfacePainter_(surface, worldPainter_) {}

void ScenePainter::Paint(engine::World& world) {
  worldPainter_.Paint(world, kBackground);
  interfacePainter_.Paint(world);
  surface_.EndFrame();
}

}  // namespace app
