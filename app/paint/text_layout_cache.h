#pragma once
// Keeps the layouts of the interface's labels from frame to frame: a label is laid out
// again only when something the layout depends on differs (its text, size, alignment,
// the size of its rect, its unit, the player's text scale, whether it shows at all).
// The measure must answer the same for the same line and height for the cache's life
// (one painter's font).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace app {

class TextLayoutCache {
 public:
  // As engine::LayOutText(text, rect, canvasUnit, textScale, measure).
  const engine::TextLayout& LayOut(const engine::Text& text, const engine::Rect& rect, float canvasUnit,
                                   float textScale, const engine::TextMeasure& measure);
  // Forgets layouts not asked for a while; called once a frame.
  void EndFrame();

 private:
  struct Entry {
    int fontSize;
    engine::TextAlignment alignment;
    bool shown;
    float width, height, canvasUnit, textScale;
    engine::TextLayout layout;
    int lastFrame;
  };

  // By text, without a copy of it to look one up.
  std::unordered_map<std::string, std::vector<Entry>> entries_;
  int frame_ = 0;
};

}  // namespace app
