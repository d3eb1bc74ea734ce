#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// How far down the free height of the rect the block sits: 0 top, 1 bottom.
float RowShare(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight:
      return 0;
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight:
      return 0.5f;
    default:
      return 1;
  }
}

// How far across the free width a line sits: 0 left, 1 right.
float ColumnShare(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
      return 0;
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
      return 0.5f;
    default:
      return 1;
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

struct Block {
  std::vector<Vector2> sizes;
  float width = 0, height = 0;
};

Block MeasureBlock(const std::vector<std::string>& lines, float pixelHeight, const TextMeasure& measure) {
  Block block;
  for (const std::string& line : lines) {
    // An empty line still takes a line's height.
    block.sizes.push_back(measure(line.empty() ? " " : line, pixelHeight));
    block.width = std::max(block.width, block.sizes.back().x);
    block.height += block.sizes.back().y;
  }
  return block;
}

bool Fits(const Block& block, const Rect& rect) { return block.width <= rect.width && block.height <= rect.height; }

}  // namespace

TextLayout LayOutText(const Text& text, const Rect& rect, float canvasUnit, float textScale,
                      const TextMeasure& measure) {
  TextLayout layout;
  if (text.text.empty() || text.color.a <= 0) return layout;
  const std::vector<std::string> lines = SplitLines(text.text);
  const bool oneLine = lines.size() == 1;
  const float ownHeight = static_cast<float>(text.fontSize) * canvasUnit;
  layout.pixelHeight = ownHeight * textScale;
  Block block = MeasureBlock(lines, layout.pixelHeight, measure);
  if (textScale > 1 && !Fits(block, rect)) {
    // Never below its own size: a label that overflowed its rect at the normal size
    // overflows it as it always did.
    const float smallest = ownHeight;
    // Glyphs grow about in proportion to the height: try the proportional size first,
    // then step down a pixel at a time (fonts come in whole sizes).
    const float share = std::min(rect.width / block.width, rect.height / block.height);
    float height = std::max(smallest, layout.pixelHeight * share);
    block = MeasureBlock(lines, height, measure);
    while (!Fits(block, rect) && height > smallest) {
      height = std::max(smallest, height - 1);
      block = MeasureBlock(lines, height, measure);
    }
    layout.pixelHeight = height;
  }

  const float columns = ColumnShare(text.alignment);
  float y = (rect.height - block.height) * RowShare(text.alignment);
  for (std::size_t i = 0; i < lines.size(); y += block.sizes[i].y, ++i) {
    const Vector2 size = block.sizes[i];
    if (!oneLine && (y < -0.5f || y + size.y > rect.height + 0.5f)) continue;
    if (lines[i].empty()) continue;
    layout.lines.push_back({lines[i], {(rect.width - size.x) * columns, y}, size});
  }
  return layout;
}

float TextUnit(const Text& text, float drawnScale) {
  const auto* canvas = text.gameObject().GetComponentInParent<Canvas>();
  // A text grows and shrinks with the rects it hangs in, as a popup scales in and out.
  float scale = drawnScale;
  for (const GameObject* node = &text.gameObject(); node && !node->GetComponent<Canvas>(); node = node->parent()) {
    if (node->GetComponent<RectTransform>()) scale *= node->transform().localScale().y;
  }
  return (canvas ? canvas->scaleFactor() : 1.0f) * scale;
}

TextLayout LayOutText(World& world, const Text& text, const Rect& rect, const TextMeasure& measure, float drawnScale) {
  return LayOutText(text, rect, TextUnit(text, drawnScale), world.Service<TextScale>().factor, measure);
}

Rect ScreenBox(const TextLine& line, const Rect& rect) {
  return {rect.x + line.offset.x, rect.yMax() - line.offset.y - line.size.y, line.size.x, line.size.y};
}

}  // namespace engine
