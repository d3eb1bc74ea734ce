/*
 * Paints a small interface into a surface that records fills and texts instead of drawing them, to
 * check how a popup panel with an Afterimage looks once its canvas is closed. The fixture builds
 * three canvases of rising sorting order, each with an image; the tests switch the middle one, let
 * frames pass and paint into a new recording. The order of the fills shows the layering, and their
 * count shows what is missing or drawn twice.
 */
#include "app/paint/interface_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/paint/world_painter.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60;

// What was drawn, in order: filled rects and texts.
class RecordingSurface : public DrawSurface {
 public:
  struct Fill {
    PaintRect rect;
    PaintColor color;
  };
  struct Line {
    std::string text;
    float pixelHeight;
    float alpha;
  };
  void DrawBackground(PaintColor, const std::vector<PaintVertex>&) override {}
  void DrawTriangles(std::span<const PaintVertex>) override {}
  void FillRect(const PaintRect& rect, PaintColor color) override { fills.push_back({rect, color}); }
  void SetClip(const std::optional<PixelRect>&) override {}
  PaintPoint MeasureText(const std::string& text, float pixelHeight) override {
    // Each letter is half the pixel height wide: `Prize` at height 40 measures 100 x 40.
    return {static_cast<float>(text.size()) * pixelHeight / 2, pixelHeight};
  }
  void DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint) override {
    lines.push_back({text, pixelHeight, color.a});
  }
  bool hasFont() const override { return true; }
  void EndFrame() override {}

  std::vector<Fill> fills;
  std::vector<Line> lines;
};

constexpr engine::Color kBelow{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Color kPanel{0.9f, 0.5f, 0.1f, 1};
constexpr engine::Color kAbove{0.1f, 0.8f, 0.3f, 1};

// A screen-wide image on a canvas below, a 200 x 200 popup panel with a label in the
// middle of a canvas above it, and a small badge on a canvas above both.
class AfterimagePaint : public ::testing::Test {
 protected:
  AfterimagePaint() {
    world.log().SetEcho(false);
    world.screen() = {540, 960};
    AddImage(AddCanvas("Below", 0), "Back", {540, 960}, kBelow);
    popup = &AddCanvas("Popup", 5);
    panel = &AddImage(*popup, "Panel", {200, 200}, kPanel);
    panel->AddComponent<engine::Afterimage>();
    engine::GameObject& label = world.CreateObject("Label", panel);
    label.AddComponent<engine::RectTransform>().sizeDelta = {200, 50};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Prize";
    text.fontSize = 40;
    text.color = {1, 1, 1, 1};
    AddImage(AddCanvas("Above", 9), "Badge", {20, 20}, kAbove);
    Frames(2);
  }
  engine::GameObject& AddCanvas(const std::string& name, int order) {
    engine::GameObject& object = world.CreateObject(name);
    object.AddComponent<engine::Canvas>().sortingOrder = order;
    return object;
  }
  engine::GameObject& AddImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Color color) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().sizeDelta = size;
    object.AddComponent<engine::Image>().color = color;
    return object;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kStep);
  }
  RecordingSurface Paint() {
    // The surface is new for each call, so counts and indices start from zero with every painted
    // frame.
    RecordingSurface surface;
    WorldPainter models(surface);
    InterfacePainter(surface, models).Paint(world);
    return surface;
  }
  static bool Same(PaintColor a, engine::Color b) {
    // Alpha is left out, since a fading panel keeps its colour but not its opacity.
    const PaintColor c = ToPaintColor(b);
    return a.r == c.r && a.g == c.g && a.b == c.b;
  }

  engine::World world;
  engine::GameObject* popup = nullptr;
  engine::GameObject* panel = nullptr;
};

TEST_F(AfterimagePaint, HalfWayThroughTheCloseThePanelIsDrawnAtHalfSizeAndHalfFadedBetweenTheLayers) {
  const RecordingSurface open = Paint();
  ASSERT_EQ(open.lines.size(), 1u);
  const float openHeight = open.lines[0].pixelHeight;

  // The canvas object is made inactive, not the panel, which carries the Afterimage and is hidden
  // through its parent.
  popup->SetActive(false);
  Frames(6);  // 0.1 s of 0.2 s
  const RecordingSurface closing = Paint();
  ASSERT_EQ(closing.fills.size(), 3u);
  EXPECT_TRUE(Same(closing.fills[0].color, kBelow));
  EXPECT_TRUE(Same(closing.fills[1].color, kPanel)) << "over its own layer";
  EXPECT_TRUE(Same(closing.fills[2].color, kAbove)) << "under a higher one";
  const PaintRect shrunk = closing.fills[1].rect;
  // 200 * 0.525 = 105, the same factor the label's height is checked with below. The centre stays
  // in the middle of the 540 x 960 screen, at (270, 480).
  EXPECT_NEAR(shrunk.w, 105, 0.5f);
  EXPECT_NEAR(shrunk.h, 105, 0.5f);
  EXPECT_NEAR(shrunk.x + shrunk.w / 2, 270, 0.5f) << "about the panel's centre";
  EXPECT_NEAR(shrunk.y + shrunk.h / 2, 480, 0.5f);
  // Fills hold alpha as 0 to 255 and texts as 0 to 1, so 128 here and 0.5 below are the same fade.
  EXPECT_NEAR(closing.fills[1].color.a, 128, 2);
  ASSERT_EQ(closing.lines.size(), 1u);
  EXPECT_NEAR(closing.lines[0].pixelHeight, openHeight * 0.525f, 0.5f) << "its label shrinks with it";
  EXPECT_NEAR(closing.lines[0].alpha, 0.5f, 0.01f);

  // Six more steps make twelve, 12/60 = 0.2 s in all; the two fills left are the images below and
  // above.
  Frames(6);
  const RecordingSurface closed = Paint();
  ASSERT_EQ(closed.fills.size(), 2u) << "nothing of the panel after 0.2 s";
  EXPECT_TRUE(closed.lines.empty());
}

TEST_F(AfterimagePaint, WithLessMotionTheClosedPanelIsNotDrawnAtAll) {
  // Set before the popup closes. One frame later only the two other images are filled, where the
  // test above still finds the panel after six.
  world.Service<engine::MotionPreference>().reduced = true;
  popup->SetActive(false);
  Frames(1);
  const RecordingSurface closing = Paint();
  ASSERT_EQ(closing.fills.size(), 2u);
  EXPECT_TRUE(closing.lines.empty());
}

TEST_F(AfterimagePaint, ShownAgainDuringTheCloseThePanelIsDrawnWholeOnce) {
  popup->SetActive(false);
  // Three steps are 0.05 s, so the panel comes back in the middle of its close. Three fills and
  // one text rule out that the panel and its after-image are drawn together, and full width and
  // alpha rule out a leftover shrink or fade.
  Frames(3);
  popup->SetActive(true);
  Frames(1);
  const RecordingSurface reopened = Paint();
  ASSERT_EQ(reopened.fills.size(), 3u);
  EXPECT_TRUE(Same(reopened.fills[1].color, kPanel));
  EXPECT_NEAR(reopened.fills[1].rect.w, 200, 0.5f);
  EXPECT_EQ(reopened.fills[1].color.a, 255);
  EXPECT_EQ(reopened.lines.size(), 1u);
}

}  // namespace
}  // namespace app
