#pragma once
// Draws a SectorDisc: its sectors as fans of triangles, turned by its object's rotation.
// A disc at rest comes the same way frame after frame, so it goes to the surface as
// steady triangles, which a surface may keep as a picture.

#include "app/paint/draw_surface.h"
#include "engine/fwd.h"

namespace app {

// `box` is the disc's rect in window pixels (y down); `opacity` fades its colours.
void PaintSectorDisc(DrawSurface& surface, const engine::SectorDisc& disc, const PaintRect& box, float opacity = 1);

}  // namespace app
