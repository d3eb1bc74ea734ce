#pragma once
// Draws a SectorDisc: its sectors as fans of triangles, turned by its object's rotation.

#include "app/paint/draw_surface.h"

namespace engine {
class SectorDisc;
}

namespace app {

// `box` is the disc's rect in window pixels (y down).
void PaintSectorDisc(DrawSurface& surface, const engine::SectorDisc& disc, const PaintRect& box);

}  // namespace app
