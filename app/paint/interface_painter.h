#pragma once
// Draws the interface over the world: every graphic of every canvas in draw order,
// images as rectangles with their fill (bars and dials), texts with the font, sector
// discs turned by their rotation, and raw images as what their texture's camera sees.

#include <optional>

#include "app/paint/draw_surface.h"
#include "engine/fwd.h"

namespace app {

class WorldPainter;

class InterfacePainter {
 public:
  InterfacePainter(DrawSurface& surface, WorldPainter& models) : surface_(surface), models_(models) {}

  void Paint(engine::World& world);

 private:
  PaintRect ToPixels(const engine::Rect& rect) const;
  void PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed);
  void PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect);
  // What the shown camera drawing into the image's texture sees, clipped to the image
  // and to `clip` (the scroll viewport it lies in, if any).
  void PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                     const std::optional<PixelRect>& clip);

  DrawSurface& surface_;
  WorldPainter& models_;
  float screenHeight_ = 0;
};

}  // namespace app
