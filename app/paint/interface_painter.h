#pragma once
// Draws the interface over the world: every graphic of every canvas in draw order,
// images as rectangles with their fill (bars and dials), texts with the font, sector
// discs turned by their rotation, and raw images as what their texture's camera sees.
// The afterimages of closing popups go over their own canvas's sorting order.

#include <optional>
#include <vector>

#include "app/paint/draw_surface.h"
#include "app/paint/text_layout_cache.h"
#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/rect.h"

namespace app {

class WorldPainter;

class InterfacePainter {
 public:
  InterfacePainter(DrawSurface& surface, WorldPainter& models) : surface_(surface), models_(models) {}

  void Paint(engine::World& world);

 private:
  // How a graphic is drawn beyond its own state: as it is, or as part of an
  // afterimage, scaled about a centre and faded.
  struct Appearance {
    engine::Vector2 centre;
    float scale = 1;
    float opacity = 1;
    bool afterimage = false;
    engine::Rect Apply(const engine::Rect& rect) const;
  };

  void PaintGraphic(engine::World& world, const engine::Graphic& graphic, const engine::RectTransform& rectTransform,
                    const Appearance& look);
  void PaintWithAfterimages(engine::World& world, const std::vector<engine::Afterimages::Frame>& afterimages);
  void PaintAfterimage(engine::World& world, const engine::Afterimages::Frame& afterimage);
  PaintRect ToPixels(const engine::Rect& rect) const;
  void PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed, float opacity);
  void PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect, const Appearance& look);
  // What the shown camera drawing into the image's texture sees, clipped to the image
  // and to `clip` (the scroll viewport it lies in, if any).
  void PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                     const std::optional<PixelRect>& clip);

  DrawSurface& surface_;
  WorldPainter& models_;
  float screenHeight_ = 0;
  engine::KeptDrawOrder drawOrder_;
  TextLayoutCache layouts_;
  std::vector<engine::Graphic*> afterimageGraphics_;  // kept for its capacity
};

}  // namespace app
