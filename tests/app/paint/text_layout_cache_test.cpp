/*
 * Checks a cache of text layouts against the layout function it stands in for. Both get the same
 * label, rectangle, unit, scale and measuring function, and the results are compared field by
 * field. One test alters a single input at a time and asks for the altered and the unaltered label
 * in turn. The other counts calls to the measuring function to tell a kept layout from one worked
 * out again.
 */
#include "app/paint/text_layout_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

// Lines measure 10 pixels a letter by the pixel height.
engine::Vector2 Measure(const std::string& line, float pixelHeight) {
  // The width ignores the pixel height, so "Coins" is 50 wide at every font size and the expected
  // numbers depend on no font file.
  return {10.0f * static_cast<float>(line.size()), pixelHeight};
}

struct Asked {
  engine::Rect rect{0, 0, 100, 60};
  float unit = 1;
  float scale = 1;
};

struct ChangeRow {
  const char* name;
  std::function<void(engine::Text&, Asked&)> change;
};

void ExpectSame(const engine::TextLayout& kept, const engine::TextLayout& fresh) {
  EXPECT_EQ(kept.pixelHeight, fresh.pixelHeight);
  // A fatal check, since the loop indexes both lists by the length of the first. It leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(kept.lines.size(), fresh.lines.size());
  for (std::size_t i = 0; i < kept.lines.size(); ++i) {
    EXPECT_EQ(kept.lines[i].text, fresh.lines[i].text);
    EXPECT_EQ(kept.lines[i].offset.x, fresh.lines[i].offset.x);
    EXPECT_EQ(kept.lines[i].offset.y, fresh.lines[i].offset.y);
    EXPECT_EQ(kept.lines[i].size.x, fresh.lines[i].size.x);
    EXPECT_EQ(kept.lines[i].size.y, fresh.lines[i].size.y);
  }
}

// Returns a bool instead of reporting, because the test expects the two layouts to differ.
bool SameLayout(const engine::TextLayout& a, const engine::TextLayout& b) {
  if (a.pixelHeight != b.pixelHeight || a.lines.size() != b.lines.size()) return false;
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    if (a.lines[i].text != b.lines[i].text || a.lines[i].offset.x != b.lines[i].offset.x ||
        a.lines[i].offset.y != b.lines[i].offset.y || a.lines[i].size.x != b.lines[i].size.x) {
      return false;
    }
  }
  return true;
}

// After each kind of change the kept layout is the one laid out afresh, the change
// did change that layout, and the label as it was still gets its own layout back.
TEST(TextLayoutCache, GivesTheLayoutOfEveryChange) {
  // Each row touches one input. The first, for example, turns "12" into "1234", which Measure
  // widens from 20 to 40.
  const std::vector<ChangeRow> rows{
      {"text", [](engine::Text& t, Asked&) { t.text = "Coins\n1234"; }},
      {"font size", [](engine::Text& t, Asked&) { t.fontSize = 14; }},
      {"alignment", [](engine::Text& t, Asked&) { t.alignment = engine::TextAlignment::UpperLeft; }},
      {"hidden", [](engine::Text& t, Asked&) { t.color.a = 0; }},
      {"rect width", [](engine::Text&, Asked& a) { a.rect.width = 80; }},
      {"rect height", [](engine::Text&, Asked& a) { a.rect.height = 50; }},
      {"unit", [](engine::Text&, Asked& a) { a.unit = 1.5f; }},
      {"text scale", [](engine::Text&, Asked& a) { a.scale = 1.4f; }},
  };
  TextLayoutCache cache;
  engine::Text label;
  label.text = "Coins\n12";
  label.fontSize = 20;
  const Asked asked;
  const engine::TextLayout original = engine::LayOutText(label, asked.rect, asked.unit, asked.scale, Measure);
  ExpectSame(cache.LayOut(label, asked.rect, asked.unit, asked.scale, Measure), original);
  for (const ChangeRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts from a new label with just the text and font size copied, the two fields set on the
    // original, so a row's change is the only difference.
    engine::Text changed;
    changed.text = label.text;
    changed.fontSize = label.fontSize;
    Asked other = asked;
    row.change(changed, other);
    const engine::TextLayout fresh = engine::LayOutText(changed, other.rect, other.unit, other.scale, Measure);
    // Without this check a row whose change had no effect would pass even if the cache ignored
    // that input.
    EXPECT_FALSE(SameLayout(fresh, original));
    ExpectSame(cache.LayOut(changed, other.rect, other.unit, other.scale, Measure), fresh);
    // Asked after the changed label, so an entry overwritten by the change would show up here.
    ExpectSame(cache.LayOut(label, asked.rect, asked.unit, asked.scale, Measure), original);
    cache.EndFrame();
  }
}

// A layout no longer asked for is forgotten, and laid out again when asked.
TEST(TextLayoutCache, LaysOutAgainAfterForgetting) {
  TextLayoutCache cache;
  engine::Text label;
  label.text = "+5";
  int measured = 0;
  const engine::TextMeasure counting = [&measured](const std::string& line, float height) {
    ++measured;
    return Measure(line, height);
  };
  cache.LayOut(label, {0, 0, 100, 60}, 1, 1, counting);
  cache.LayOut(label, {0, 0, 100, 60}, 1, 1, counting);
  EXPECT_EQ(measured, 1);
  for (int frame = 0; frame < 200; ++frame) cache.EndFrame();
  // The expected layout is made with plain Measure, so the count rises only if the cache itself
  // measures: from 1 to 2.
  ExpectSame(cache.LayOut(label, {0, 0, 100, 60}, 1, 1, counting),
             engine::LayOutText(label, {0, 0, 100, 60}, 1, 1, Measure));
  EXPECT_EQ(measured, 2);
}

}  // namespace
}  // namespace app
