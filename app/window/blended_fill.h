#pragma once
// Blended solid rectangles written straight into the surface a software renderer draws
// on. SDL's own blended fill decodes and encodes every pixel through its format; a
// popup's full-screen dim and panels made that most of a frame. This fill gives the
// same pixels (the same rounding of the rectangle, the same integer blend). Fills added
// one after another go down together: each pixel is read once, blended with every fill
// that covers it in order, and written once (see BlendRun).

#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "app/window/blend_layers.h"
#include "app/window/software_target.h"

namespace app {

class BlendedFill {
 public:
  // `target` is the surface `renderer` (a software renderer) draws on; null, or a
  // format other than 32 bits of 8-bit channels, and every fill goes through SDL.
  BlendedFill(SDL_Renderer* renderer, SDL_Surface* target);

  // As SDL_RenderFillRectF with SDL_BLENDMODE_BLEND in `color` (SDL_BLENDMODE_NONE when
  // it is opaque, which gives the same pixels), within the renderer's clip rectangle,
  // drawn at once.
  void Fill(const SDL_FRect& rect, SDL_Color color) {
    Add(rect, color);
    Flush();
  }
  // The same fill, drawn at the next Flush (within the clip rectangle of now). Until
  // then nothing else may draw on the target.
  void Add(const SDL_FRect& rect, SDL_Color color);
  // Draws the fills added since the last Flush, after what the renderer has queued.
  void Flush();
  // The renderer now draws on `target`; fills not yet drawn were meant for the old
  // surface, which may be gone, and are dropped (a surface flushes at every frame's end).
  void Retarget(SDL_Surface* target);

 private:
  struct Pending {
    SDL_Rect area;  // within the target and the clip
    bool opaque;
    BlendLayer layer;
  };
  // Pixels [left, right) of rows that the same fills cover: either `pixels` over and
  // over (the fills begin with an opaque one), or blended with `layerCount` layers of
  // spanLayers_ from `firstLayer` on.
  struct Span {
    int left, right;
    bool covered;
    std::array<Uint8, 16> pixels;
    std::size_t firstLayer, layerCount;
  };

  BlendLayer LayerOf(SDL_Color color) const;
  // Splits rows [top, bottom) (which no pending fill's edge crosses) into spans.
  void SpansOfBand(int top, int bottom);
  void DrawBand(int top, int bottom);

  SoftwareTarget target_;
  std::vector<Pending> pending_;
  // Kept for their capacity between flushes.
  std::vector<int> rows_;
  std::vector<int> edges_;
  std::vector<Span> spans_;
  std::vector<const BlendLayer*> spanLayers_;
};

}  // namespace app
