#pragma once
// FrameRecord: a surface that keeps a frame's drawing as a list instead of drawing it,
// so that two frames can be compared and only where they differ drawn again. A frame
// that begins with its background is a function of its list alone: a pixel that no
// differing entry of two such lists reaches comes out the same in both, so it can stay
// on a screen that keeps its pixels (a window's surface under a software renderer).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/paint/draw_surface.h"

namespace app {

class FrameRecord : public DrawSurface {
 public:
  // `measurer` answers the text questions (the surface the record is played onto).
  FrameRecord(DrawSurface& measurer, PixelRect screen) : measurer_(measurer), screen_(screen) {}

  // Forgets the drawing, for a new frame on a screen of this size.
  void Clear(PixelRect screen);
  // Trades drawings (and screens) with `other`.
  void SwapDrawing(FrameRecord& other);

  void DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) override;
  void DrawTriangles(std::span<const PaintVertex> triangles) override;
  void DrawSteadyTriangles(std::span<const PaintVertex> triangles) override;
  void FillRect(const PaintRect& rect, PaintColor color) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  PaintPoint MeasureText(const std::string& text, float pixelHeight) override;
  void DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) override;
  bool hasFont() const override { return measurer_.hasFont(); }
  void EndFrame() override {}

  // The parts of the screen where this frame may look different from `before`: no
  // part at all when they draw the same, the whole screen when either does not begin
  // with its background. At most a few rectangles, each within the screen.
  std::vector<PixelRect> ChangedSince(const FrameRecord& before) const;
  // Draws the recorded frame onto `surface` within `area` only; what lies outside
  // `area` is left as it is. The caller ends the frame on `surface`.
  void PlayOnto(DrawSurface& surface, const PixelRect& area) const;

 private:
  enum class Kind { kBackground, kTriangles, kSteadyTriangles, kRect, kText };
  struct Entry {
    Kind kind;
    PaintColor color;                // the background's, the rect's
    int first = 0, count = 0;        // vertices_ (the background's floor, the triangles)
    PaintRect rect;                  // the rect's, or the text's pixel height in h
    PaintPoint at;                   // the text's top-left corner
    engine::Color textColor;         //
    std::string text;                //
    std::optional<PixelRect> clip;   // the clip it is drawn in
    std::optional<PixelRect> reach;  // the pixels it may change: within the clip and the screen
    bool SameDrawing(const Entry& other, const FrameRecord& mine, const FrameRecord& theirs) const;
  };

  void Add(Entry entry, PixelRect bounds);
  void AddTriangles(Kind kind, std::span<const PaintVertex> triangles);
  std::span<const PaintVertex> VerticesOf(const Entry& entry) const;
  bool BeginsWithBackground() const;

  DrawSurface& measurer_;
  PixelRect screen_;
  std::optional<PixelRect> clip_;
  std::vector<Entry> entries_;
  std::vector<PaintVertex> vertices_;
};

}  // namespace app
