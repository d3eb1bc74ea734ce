#pragma once
// Text layout: the lines of a label, their size and where each goes in the label's
// rect. Every painter draws texts from this, and checks of the screens measure them
// with it, so what is checked is what is drawn.
//
// The player's text size scales every interface label. A scaled label that would no
// longer fit its rect shrinks until it fits, but never below its own size: a larger
// text does not spill onto a neighbour, and no label gets smaller than it was. At the
// normal size every label is drawn at its own size, as the screens were laid out.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/world.h"
#include "engine/ui/rect.h"

namespace engine {

class Text;

// The factor the player's text size puts on every interface label; 1 is the size the
// screens were laid out for.
class TextScale : public WorldService {
 public:
  explicit TextScale(World&) {}
  float factor = 1;
};

// Width and height in pixels of one line drawn at a line height of `pixelHeight`; the
// front end's font answers.
using TextMeasure = std::function<Vector2(const std::string& line, float pixelHeight)>;

struct TextLine {
  std::string text;
  // Offset from the rect's top-left corner, x to the right and y downwards, and size.
  Vector2 offset;
  Vector2 size;
};

struct TextLayout {
  float pixelHeight = 0;
  std::vector<TextLine> lines;  // the lines to draw, empty ones and ones cut off left out
};

// `text` laid out in `rect` (screen pixels) on a canvas of `canvasUnit` pixels per
// unit, with the label scaled by `textScale`. Lines stack as one block aligned as a
// whole; of a text of several lines, a line that would leave the rect is dropped, so a
// long text (a log) shows the lines nearest its anchor.
TextLayout LayOutText(const Text& text, const Rect& rect, float canvasUnit, float textScale,
                      const TextMeasure& measure);

// The same for a label of the world laid out in `rect`, at its TextUnit and the
// world's text scale.
TextLayout LayOutText(World& world, const Text& text, const Rect& rect, const TextMeasure& measure,
                      float drawnScale = 1);
// The pixels per canvas unit a label of the world is laid out at: its canvas's unit
// times the scale of the rects it hangs in; `drawnScale` shrinks it further where only
// its picture is scaled (a closing popup's afterimage, laid out in its shrunk rect).
float TextUnit(const Text& text, float drawnScale = 1);

// The line's box in screen pixels (origin bottom-left, y up) for a label in `rect`.
Rect ScreenBox(const TextLine& line, const Rect& rect);

}  // namespace engine
