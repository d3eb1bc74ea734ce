#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"

namespace engine {
namespace {

// A font whose glyphs are all half as wide as the line is high, and whose lines are
// exactly their height: easy sums.
Vector2 HalfWidthFont(const std::string& line, float height) {
  return {static_cast<float>(line.size()) * height / 2, height};
}

// A label on no object: the layout reads only its text, size, alignment and colour.
struct Label : Text {
  Label(std::string shown, int size, TextAlignment align = TextAlignment::MiddleCenter) {
    text = std::move(shown);
    fontSize = size;
    alignment = align;
  }
};

TEST(TextLayout, AtItsOwnSizeALineIsPlacedByItsAlignment) {
  const Rect rect{100, 200, 200, 60};
  struct Case {
    TextAlignment alignment;
    Vector2 offset;
  };
  // "abcd" at 20 pixels: 40 wide, 20 high, in a 200 x 60 rect.
  for (const Case& c : {Case{TextAlignment::UpperLeft, {0, 0}}, Case{TextAlignment::MiddleCenter, {80, 20}},
                        Case{TextAlignment::LowerRight, {160, 40}}}) {
    const TextLayout layout = LayOutText(Label("abcd", 40, c.alignment), rect, 0.5f, 1, HalfWidthFont);
    EXPECT_EQ(layout.pixelHeight, 20);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].offset.x, c.offset.x);
    EXPECT_EQ(layout.lines[0].offset.y, c.offset.y);
    const Rect box = ScreenBox(layout.lines[0], rect);
    EXPECT_EQ(box.x, 100 + c.offset.x);
    EXPECT_EQ(box.yMax(), 260 - c.offset.y);
  }
}

TEST(TextLayout, AScaledLineGrowsWhileItFitsThenShrinksToItsRectButNotBelowItsOwnSize) {
  struct Case {
    float width;  // of the rect, 40 high
    float scale;
    float drawn;  // pixel height
  };
  // "abcd" at its own 20 pixels is 40 wide.
  for (const Case& c : {Case{200, 1.5f, 30},  // room: the full scale
                        Case{50, 1.5f, 25},   // 50 wide holds 25 pixels
                        Case{30, 1.5f, 20},   // overflowed already: its own size
                        Case{30, 1, 20}}) {   // the normal size never shrinks
    SCOPED_TRACE(c.width);
    const TextLayout layout = LayOutText(Label("abcd", 20), {0, 0, c.width, 40}, 1, c.scale, HalfWidthFont);
    EXPECT_FLOAT_EQ(layout.pixelHeight, c.drawn);
  }
}

TEST(TextLayout, LinesStackAsABlockAndALineLeavingTheRectIsDropped) {
  // Three 20-pixel lines, top-aligned in a rect 50 high: the third would leave it.
  const TextLayout layout =
      LayOutText(Label("one\n\nthree", 20, TextAlignment::UpperLeft), {0, 0, 100, 50}, 1, 1, HalfWidthFont);
  ASSERT_EQ(layout.lines.size(), 1u) << "the empty line takes its place but draws nothing";
  EXPECT_EQ(layout.lines[0].text, "one");
  // Scaled by 1.5 the two lines would need 60: they shrink to share the 50.
  const TextLayout scaled =
      LayOutText(Label("one\ntwo", 20, TextAlignment::UpperLeft), {0, 0, 100, 50}, 1, 1.5f, HalfWidthFont);
  EXPECT_FLOAT_EQ(scaled.pixelHeight, 25);
  ASSERT_EQ(scaled.lines.size(), 2u);
  EXPECT_EQ(scaled.lines[1].offset.y, 25);
}

TEST(TextLayout, NothingToDrawForAnEmptyOrInvisibleText) {
  EXPECT_TRUE(LayOutText(Label("", 20), {0, 0, 100, 50}, 1, 1, HalfWidthFont).lines.empty());
  Label clear("hidden", 20);
  clear.color.a = 0;
  EXPECT_TRUE(LayOutText(clear, {0, 0, 100, 50}, 1, 1, HalfWidthFont).lines.empty());
}

}  // namespace
}  // namespace engine
