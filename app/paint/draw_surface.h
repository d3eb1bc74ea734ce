#pragma once
// DrawSurface: what the painters draw on. The painters turn a world into triangles,
// rectangles and texts in output pixels (origin top-left, y down); a surface puts them
// on a screen: SDL's renderer in the window, WebGL in the page. A surface may batch
// what it is given, as long as everything shows in the order it was drawn.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace app {

struct PaintPoint {
  float x = 0, y = 0;
};

struct PaintRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Whole pixels, for clipping.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct PaintColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const PaintColor&) const = default;
};

struct PaintVertex {
  PaintPoint position;
  PaintColor color;
};

// Channels from 0..1 to bytes, each first multiplied (and clamped) by `brightness`;
// the alpha is never brightened.
PaintColor ToPaintColor(const engine::Color& color, float brightness = 1);
// The colour with its alpha multiplied by `opacity` (0..1).
PaintColor Faded(PaintColor color, float opacity);

// The whole pixels that cover `area`.
PixelRect CoveringPixels(const PaintRect& area);
// The overlap of two pixel rects; nothing when they do not overlap.
std::optional<PixelRect> Overlap(const PixelRect& a, const PixelRect& b);

class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  // Fills the whole output with `background` and draws `floor` (a triangle list, in
  // drawing order) over it. A surface may keep the result while neither changes.
  virtual void DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) = 0;
  // A triangle list.
  virtual void DrawTriangles(std::span<const PaintVertex> triangles) = 0;
  // A triangle list that tends to come the same way frame after frame (a wheel at
  // rest): a surface that draws triangles slowly may keep their picture and copy it.
  virtual void DrawSteadyTriangles(std::span<const PaintVertex> triangles) { DrawTriangles(triangles); }
  virtual void FillRect(const PaintRect& rect, PaintColor color) = 0;
  // Later drawing shows only inside `clip`; nothing clips it when empty.
  virtual void SetClip(const std::optional<PixelRect>& clip) = 0;

  // Size in pixels of one line of `text` at a line height of `pixelHeight`; zero
  // without a font.
  virtual PaintPoint MeasureText(const std::string& text, float pixelHeight) = 0;
  // One line with its box's top-left corner at `topLeft`.
  virtual void DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) = 0;
  virtual bool hasFont() const = 0;

  // The frame is complete: whatever is batched goes out.
  virtual void EndFrame() = 0;
};

}  // namespace app
