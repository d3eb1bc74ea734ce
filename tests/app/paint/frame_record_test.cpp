/*
 * Records two frames of drawing calls and checks which screen areas the later one reports as
 * changed against the earlier. The records share a surface that only measures text; the later one
 * is asked with ChangedSince(before), and single pixels are probed for lying inside or outside the
 * areas it returns. Further tests cover frames that cannot be compared piece by piece and frames
 * with many scattered changes.
 */
#include "app/paint/frame_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr PixelRect kScreen{0, 0, 200, 100};
constexpr PaintColor kGround{10, 20, 30, 255};
constexpr PaintColor kRed{200, 0, 0, 255};

// Texts measure 10 pixels a letter by the pixel height; nothing is drawn.
class Measurer : public DrawSurface {
 public:
  void DrawBackground(PaintColor, const std::vector<PaintVertex>&) override {}
  void DrawTriangles(std::span<const PaintVertex>) override {}
  void FillRect(const PaintRect&, PaintColor) override {}
  void SetClip(const std::optional<PixelRect>&) override {}
  // Gives texts a size that can be worked out by hand: `ab` at height 12 is 20 x 12, so at (100.5,
  // 40.7) it spans x 100.5 to 120.5 and y 40.7 to 52.7.
  PaintPoint MeasureText(const std::string& text, float pixelHeight) override {
    return {10.0f * static_cast<float>(text.size()), pixelHeight};
  }
  void DrawText(const std::string&, float, const engine::Color&, PaintPoint) override {}
  bool hasFont() const override { return true; }
  void EndFrame() override {}
};

// The right angle is at (x, y) and the legs are 10 long: Triangle(20, 10) has its corners at (20,
// 10), (30, 10) and (20, 20).
std::vector<PaintVertex> Triangle(float x, float y, PaintColor color = kRed) {
  return {{{x, y}, color}, {{x + 10, y}, color}, {{x, y + 10}, color}};
}

// A frame: the ground, a triangle at (x, 10), a rect and a text.
void Frame(FrameRecord& record, float x, const std::string& text = "ab", PaintRect rect = {150, 60, 20, 20},
           PaintColor rectColor = kRed) {
  // Clear comes first and the ground right after it, as a frame without its ground counts as
  // wholly changed.
  record.Clear(kScreen);
  record.DrawBackground(kGround, {});
  record.DrawTriangles(Triangle(x, 10));
  record.FillRect(rect, rectColor);
  record.DrawText(text, 12, {1, 1, 1, 1}, {100.5f, 40.7f});
}

bool Contains(const std::vector<PixelRect>& areas, int x, int y) {
  for (const PixelRect& r : areas) {
    // Left and top edges count, right and bottom do not: a rect at x 150 of width 20 holds 150 to
    // 169.
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  }
  return false;
}

struct ChangeCase {
  const char* name;
  std::function<void(FrameRecord&)> after;
  std::vector<std::pair<int, int>> changedPixels;    // must lie in the changed areas
  std::vector<std::pair<int, int>> unchangedPixels;  // must not
};

// Where two frames differ, and only there (a pixel's margin aside): an entry that
// moved changes where it was and where it is; one that came or went changes where it
// is or was; a clip changes what it cuts.
TEST(FrameRecord, ChangesOnlyWhereTheFramesDiffer) {
  const std::vector<ChangeCase> cases{
      {"the same", [](FrameRecord& r) { Frame(r, 20); }, {}, {{25, 12}, {155, 65}, {105, 45}}},
      {"a triangle moved", [](FrameRecord& r) { Frame(r, 60); }, {{21, 11}, {61, 11}}, {{155, 65}, {105, 45}}},
      {"a text changed",
       [](FrameRecord& r) { Frame(r, 20, "abc"); },
       {{101, 41}, {125, 45}},
       {{25, 12}, {155, 65}, {60, 45}}},
      // A bar filling: only about the side that moved.
      {"a rect grew to the right",
       [](FrameRecord& r) {
         // The right edge goes from 170 to 175.5, so pixel 175 is partly covered and must be
         // reported, while 165 lies well left of the strip.
         Frame(r, 20, "ab", {150, 60, 25.5f, 20});
       },
       {{169, 61}, {174, 78}, {175, 70}},
       {{155, 65}, {165, 70}, {25, 12}}},
      {"a rect grew downwards",
       [](FrameRecord& r) {
         Frame(r, 20, "ab", {150, 60, 20, 30});
       },
       {{151, 79}, {169, 85}},
       {{155, 65}, {160, 75}}},
      {"a rect moved its left side",
       [](FrameRecord& r) {
         // The right edge stays at 170, yet the whole rect is expected as changed, down to (169,
         // 79), unlike in the two growth cases above.
         Frame(r, 20, "ab", {140, 60, 30, 20});
       },
       {{141, 61}, {155, 65}, {169, 79}},
       {{25, 12}, {105, 45}}},
      {"a rect grew and moved down",
       [](FrameRecord& r) {
         Frame(r, 20, "ab", {150, 62, 25, 20});
       },
       {{155, 65}, {160, 81}},
       {{25, 12}}},
      {"a rect changed its colour",
       [](FrameRecord& r) {
         Frame(r, 20, "ab", {150, 60, 20, 20}, {200, 0, 0, 128});
       },
       {{151, 61}, {160, 70}, {169, 79}},
       {{25, 12}}},
      {"a rect came",
       [](FrameRecord& r) {
         Frame(r, 20);
         r.FillRect({5, 80, 10, 10}, kRed);
       },
       {{8, 85}},
       {{25, 12}, {155, 65}, {105, 45}}},
      {"one came first and another went last",
       [](FrameRecord& r) {
         // The new rect puts the later entries one place further on, and the text is gone; the
         // triangle and the rect at (150, 60) must still be matched with their old selves.
         r.Clear(kScreen);
         r.DrawBackground(kGround, {});
         r.FillRect({5, 80, 10, 10}, kRed);
         r.DrawTriangles(Triangle(20, 10));
         r.FillRect({150, 60, 20, 20}, kRed);
       },
       {{8, 85}, {105, 45}},
       {{25, 12}, {155, 65}}},
      {"two came between and one changed after",
       [](FrameRecord& r) {
         // The rect comes two entries later but must still match. The text moves up by 10, so both
         // (105, 45), where it was, and (105, 35), where it is, must be reported.
         r.Clear(kScreen);
         r.DrawBackground(kGround, {});
         r.DrawTriangles(Triangle(20, 10));
         r.DrawText("x", 12, {1, 1, 1, 1}, {5.0f, 70.0f});
         r.DrawTriangles(Triangle(60, 10));
         r.FillRect({150, 60, 20, 20}, kRed);
         r.DrawText("ab", 12, {1, 1, 1, 1}, {100.5f, 30.7f});
       },
       {{8, 75}, {61, 11}, {105, 45}, {105, 35}},
       {{25, 12}, {155, 65}}},
      {"a clip came",
       [](FrameRecord& r) {
         // The clip cuts the triangle, which spans x 20 to 30, at 25. It is lifted before the rect
         // and the text, so those stay unchanged. Pixel (21, 11) lies within the clip and is still
         // expected as changed.
         r.Clear(kScreen);
         r.DrawBackground(kGround, {});
         r.SetClip(PixelRect{0, 0, 25, 100});
         r.DrawTriangles(Triangle(20, 10));
         r.SetClip(std::nullopt);
         r.FillRect({150, 60, 20, 20}, kRed);
         r.DrawText("ab", 12, {1, 1, 1, 1}, {100.5f, 40.7f});
       },
       {{21, 11}},
       {{155, 65}, {105, 45}, {60, 12}}},
      {"another ground triangle",
       [](FrameRecord& r) {
         // The extra triangle is part of the ground, but the change is expected around it and not
         // over the whole screen.
         r.Clear(kScreen);
         r.DrawBackground(kGround, Triangle(170, 5));
         r.DrawTriangles(Triangle(20, 10));
         r.FillRect({150, 60, 20, 20}, kRed);
         r.DrawText("ab", 12, {1, 1, 1, 1}, {100.5f, 40.7f});
       },
       {{172, 7}},
       {{25, 12}, {155, 65}, {105, 45}}},
  };
  Measurer measurer;
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameRecord before(measurer, kScreen), after(measurer, kScreen);
    Frame(before, 20);
    c.after(after);
    const std::vector<PixelRect> areas = after.ChangedSince(before);
    // An empty list asks for no areas at all, which is stricter than probing pixels.
    if (c.changedPixels.empty()) {
      EXPECT_TRUE(areas.empty());
    }
    for (const auto& [x, y] : c.changedPixels) EXPECT_TRUE(Contains(areas, x, y)) << x << "," << y;
    for (const auto& [x, y] : c.unchangedPixels) EXPECT_FALSE(Contains(areas, x, y)) << x << "," << y;
    for (const PixelRect& r : areas) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, 200);
      EXPECT_LE(r.y + r.h, 100);
    }
  }
}

// Without the ground first, or on another screen, a frame depends on what was there:
// all of it is changed.
TEST(FrameRecord, AFrameWithoutItsGroundOrOnAnotherScreenChangesEverything) {
  Measurer measurer;
  FrameRecord before(measurer, kScreen), bare(measurer, kScreen), larger(measurer, kScreen);
  Frame(before, 20);
  bare.Clear(kScreen);
  bare.DrawTriangles(Triangle(20, 10));
  Frame(larger, 20);
  // Clearing to a screen 300 wide starts this record over. The checks below therefore accept a
  // width of 200 or more, but want a height of exactly 100.
  larger.Clear({0, 0, 300, 100});
  larger.DrawBackground(kGround, {});
  for (const FrameRecord* after : {&bare, &larger}) {
    const std::vector<PixelRect> areas = after->ChangedSince(before);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].x, 0);
    EXPECT_EQ(areas[0].y, 0);
    EXPECT_GE(areas[0].w, 200);
    EXPECT_EQ(areas[0].h, 100);
  }
}

// Many scattered changes come as a few areas that still hold them all.
TEST(FrameRecord, ManyChangesComeAsAFewAreas) {
  Measurer measurer;
  FrameRecord before(measurer, kScreen), after(measurer, kScreen);
  for (FrameRecord* record : {&before, &after}) {
    record->Clear(kScreen);
    record->DrawBackground(kGround, {});
    // Twelve to a row, 16 apart, with rows 24 apart: i = 39 lands at (48, 72). The triangles are
    // 10 in size, so none touch, and only their colour differs between the records.
    for (int i = 0; i < 40; ++i) {
      const float x = static_cast<float>(i % 12 * 16), y = static_cast<float>(i / 12 * 24);
      record->DrawTriangles(Triangle(x, y, record == &before ? kRed : kGround));
    }
  }
  const std::vector<PixelRect> areas = after.ChangedSince(before);
  EXPECT_LE(areas.size(), 16u);
  // Two pixels in from the corner is inside each triangle; for i = 39 that is (50, 74).
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(Contains(areas, i % 12 * 16 + 2, i / 12 * 24 + 2)) << i;
}

}  // namespace
}  // namespace app
