#pragma once
// Draws the interface over the world: every graphic of every canvas in draw order,
// images as rectangles with their fill (bars and dials), texts with the font, sector
// discs turned by their rotation, and raw images as what their texture's camera sees.

#include <SDL.h>

#include "app/window/blended_fill.h"
#include "app/window/sector_disc_painter.h"
#include "engine/fwd.h"

namespace app {

class TextCache;
class WorldPainter;

class InterfacePainter {
 public:
  // `target`: the surface a software renderer draws on, when there is one to write to
  // directly (see BlendedFill); may be null.
  InterfacePainter(SDL_Renderer* renderer, SDL_Surface* target, TextCache& texts, WorldPainter& models)
      : renderer_(renderer), blendedFill_(renderer, target), discs_(renderer), texts_(texts), models_(models) {}

  void Paint(engine::World& world);
  // The renderer lost its textures' contents (a device reset).
  void ForgetCachedImages() { discs_.Forget(); }

 private:
  SDL_FRect ToSdl(const engine::Rect& rect) const;
  void PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed);
  void PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect);
  // What the shown camera drawing into the image's texture sees, clipped to the image
  // and to `clip` (the scroll viewport it lies in, if any).
  void PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                     const SDL_Rect* clip);

  SDL_Renderer* renderer_;
  BlendedFill blendedFill_;
  SectorDiscPainter discs_;
  TextCache& texts_;
  WorldPainter& models_;
  float screenHeight_ = 0;
};

}  // namespace app
