/*
 * Looks a label up by its text, then searches that text's few entries for one with the same sizes
 * and settings, and lays out anew only on a miss. EndFrame moves the frame count that dates each
 * use.
 */
#include "app/paint/text_layout_cache.h"

#include <iterator>

namespace app {

namespace {
constexpr int kForgetAfterFrames = 120;
constexpr int kSweepEveryFrames = 30;
}  // namespace

const engine::TextLayout& TextLayoutCache::LayOut(const engine::Text& text, const engine::Rect& rect, float canvasUnit,
                                                  float textScale, const engine::TextMeasure& measure) {
  const bool shown = text.color.a > 0;
  auto kept = entries_.find(text.text);
  if (kept != entries_.end()) {
    for (Entry& entry : kept->second) {
      if (entry.fontSize == text.fontSize && entry.alignment == text.alignment && entry.shown == shown &&
          entry.width == rect.width && entry.height == rect.height && entry.canvasUnit == canvasUnit &&
          entry.textScale == textScale) {
        // Marks the entry as used, which keeps the sweep from dropping it.
        entry.lastFrame = frame_;
        return entry.layout;
      }
    }
  }
  if (kept == entries_.end()) kept = entries_.try_emplace(text.text).first;
  return kept->second
      .emplace_back(Entry{text.fontSize, text.alignment, shown, rect.width, rect.height, canvasUnit, textScale,
                          engine::LayOutText(text, rect, canvasUnit, textScale, measure), frame_})
      .layout;
}

void TextLayoutCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Sweeps come every 30 frames, so an entry goes 121 to 150 frames after its last use: one last
    // used in frame 10 survives the sweep at 120 and goes at 150.
    std::erase_if(it->second, [this](const Entry& entry) { return frame_ - entry.lastFrame > kForgetAfterFrames; });
    it = it->second.empty() ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace app
