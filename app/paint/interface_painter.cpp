/*
 * Walks the interface's graphics once per frame and hands each one to the painter for its kind,
 * turning rects with y up into window pixels with y down on the way. Paint sets the screen height
 * first, because those conversions depend on it, then takes either the plain walk or the one that
 * merges afterimages in, and finally ages the text layouts. Both walks meet in PaintGraphic, which
 * applies the look's scale, sets the clip, draws, and lifts the clip again.
 */
#include "app/paint/interface_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/paint/sector_disc_painter.h"
#include "app/paint/world_painter.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sector_disc.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace app {

namespace {

constexpr float kPressedDarkening = 0.78f;
constexpr int kDialSegments = 48;

bool IsPressed(const engine::GameObject& object) {
  // The button may sit on a parent, so an icon inside a button darkens together with it. Without a
  // button the object counts as not pressed.
  const auto* button = object.GetComponentInParent<engine::Button>();
  return button && button->pressed();
}

}  // namespace

PaintRect InterfacePainter::ToPixels(const engine::Rect& rect) const {
  // With y up, yMax is the upper edge, so it becomes the top: on a screen 1000 high, a rect at y
  // 100 with height 50 starts at pixel row 850.
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

engine::Rect InterfacePainter::Appearance::Apply(const engine::Rect& rect) const {
  if (scale == 1) return rect;
  // The centre stays put and the rest closes in on it: with centre x 100 and scale 0.5, a rect at
  // x 50 and 40 wide moves to x 75 and becomes 20 wide.
  return {centre.x + (rect.x - centre.x) * scale, centre.y + (rect.y - centre.y) * scale, rect.width * scale,
          rect.height * scale};
}

void InterfacePainter::PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed, float opacity) {
  const PaintColor color = Faded(ToPaintColor(image.color, pressed ? kPressedDarkening : 1.0f), opacity);
  if (color.a == 0) return;
  const float fill = image.fillAmount();
  switch (image.fillMethod) {
    case engine::FillMethod::Horizontal: {
      engine::Rect part = rect;
      part.width *= fill;
      surface_.FillRect(ToPixels(part), color);
      break;
    }
    case engine::FillMethod::Vertical: {
      engine::Rect part = rect;
      // The lower edge stays, so the bar grows upwards: a fill of 0.25 keeps the bottom 50 of a
      // height of 200.
      part.height *= fill;
      surface_.FillRect(ToPixels(part), color);
      break;
    }
    case engine::FillMethod::Radial360: {
      // A dial clockwise from the top, as a fan of triangles inside the ellipse.
      const engine::Vector2 c = rect.center();
      const PaintPoint centre{c.x, screenHeight_ - c.y};
      // Rounded up so that a sliver still gets a slice: a fill of 0.5 gives 24 slices, 0.01 gives
      // one, and 0 gives none.
      const int segments = static_cast<int>(std::ceil(kDialSegments * fill));
      std::vector<PaintVertex> vertices;
      for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * fill * i / segments;
        const float a1 = 2 * std::numbers::pi_v<float> * fill * (i + 1) / segments;
        auto rim = [&](float a) {
          return PaintPoint{centre.x + std::sin(a) * rect.width / 2, centre.y - std::cos(a) * rect.height / 2};
        };
        vertices.push_back({centre, color});
        vertices.push_back({rim(a0), color});
        vertices.push_back({rim(a1), color});
      }
      surface_.DrawTriangles(vertices);
      break;
    }
  }
}

void InterfacePainter::PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect,
                                 const Appearance& look) {
  // The surface measures only when the cache holds no matching layout. The reference points into
  // the cache, so it must be used up before the next LayOut or EndFrame.
  const engine::TextLayout& layout =
      layouts_.LayOut(text, rect, engine::TextUnit(text, look.scale), world.Service<engine::TextScale>().factor,
                      [this](const std::string& line, float height) {
                        const PaintPoint size = surface_.MeasureText(line, height);
                        return engine::Vector2{size.x, size.y};
                      });
  const PaintRect box = ToPixels(rect);
  auto drawLines = [&](engine::Color color, float dx, float dy) {
    color.a *= look.opacity;
    for (const engine::TextLine& line : layout.lines) {
      surface_.DrawText(line.text, layout.pixelHeight, color, {box.x + line.offset.x + dx, box.y + line.offset.y + dy});
    }
  };
  // Canvas units to pixels at the size the text was laid out in.
  const float pixelsPerUnit = text.fontSize > 0 ? layout.pixelHeight / static_cast<float>(text.fontSize) : 0;
  // Shadow, then outline, then the text itself, each over the one before. Offsets have y up and
  // pixels y down, hence the minus: at 1.5 pixels per unit, an offset of (2, -2) moves the shadow
  // 3 right and 3 down.
  if (text.shadow.a > 0)
    drawLines(text.shadow, text.shadowOffset.x * pixelsPerUnit, -text.shadowOffset.y * pixelsPerUnit);
  if (text.outline.a > 0 && text.outlineWidth > 0) {
    // Four diagonal copies make a rim thick enough for display sizes at a third of the cost of eight.
    const float w = text.outlineWidth * pixelsPerUnit;
    for (const float dx : {-w, w}) {
      for (const float dy : {-w, w}) drawLines(text.outline, dx, dy);
    }
  }
  drawLines(text.color, 0, 0);
}

void InterfacePainter::PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                                     const std::optional<PixelRect>& clip) {
  if (!image.texture) return;
  for (const engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) {
    if (!camera->enabled() || !camera->targetTexture || camera->targetTexture->id != image.texture->id) continue;
    const PaintRect area = ToPixels(rect);
    std::optional<PixelRect> within = CoveringPixels(area);
    if (clip) within = Overlap(*within, *clip);
    if (!within) return;
    surface_.SetClip(within);
    // The view is laid onto the whole image, not just the part left by the clip, so a model
    // scrolled half out of sight is cut off rather than squeezed.
    models_.PaintThrough(world, *camera, area);
    // Puts the caller's clip back. PaintGraphic lifts the clip only if it had set one, so without
    // this the image's own clip would stay on for later graphics.
    surface_.SetClip(clip);
    return;
  }
}

void InterfacePainter::PaintGraphic(engine::World& world, const engine::Graphic& graphic,
                                    const engine::RectTransform& rectTransform, const Appearance& look) {
  const engine::GameObject& object = graphic.gameObject();
  const engine::Rect rect = look.Apply(rectTransform.screenRect());
  const std::optional<engine::Rect> clipRect = engine::InterfaceClipRect(object);
  std::optional<PixelRect> clip;
  if (clipRect) {
    // The viewport goes through the same scaling as its content, so a shrinking popup's lists stay
    // cut at the right edges.
    clip = CoveringPixels(ToPixels(look.Apply(*clipRect)));
    surface_.SetClip(clip);
  }
  if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    PaintImage(*image, rect, IsPressed(object), look.opacity);
  } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
    PaintText(world, *text, rect, look);
  } else if (const auto* disc = dynamic_cast<const engine::SectorDisc*>(&graphic)) {
    PaintSectorDisc(surface_, *disc, ToPixels(rect), look.opacity);
  } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic)) {
    // A camera's view cannot fade with the rest: it leaves with the popup.
    if (!look.afterimage) PaintRawImage(world, *raw, rect, clip);
  }
  if (clip) surface_.SetClip(std::nullopt);
}

void InterfacePainter::PaintAfterimage(engine::World& world, const engine::Afterimages::Frame& afterimage) {
  const auto* rectTransform = afterimage.root->GetComponent<engine::RectTransform>();
  if (!rectTransform) return;
  const Appearance look{rectTransform->screenRect().center(), afterimage.scale, afterimage.opacity, true};
  // Refills the shared list for this root, so its contents hold only until the next afterimage is
  // painted.
  engine::SubtreeGraphicsInDrawOrder(*afterimage.root, afterimageGraphics_);
  for (const engine::Graphic* graphic : afterimageGraphics_) {
    if (const engine::RectTransform* rect = graphic->rectTransform()) PaintGraphic(world, *graphic, *rect, look);
  }
}

void InterfacePainter::PaintWithAfterimages(engine::World& world,
                                            const std::vector<engine::Afterimages::Frame>& afterimages) {
  // Each afterimage goes over the last graphic of its canvas's sorting order.
  auto next = afterimages.begin();
  for (const auto& [graphic, rect] : drawOrder_.Of(world)) {
    const auto* canvas = graphic->gameObject().GetComponentInParent<engine::Canvas>();
    const int order = canvas ? canvas->sortingOrder : 0;
    // A merge of two sequences, which relies on both coming in ascending sorting order. With an
    // afterimage of order 5 and graphics of orders 0, 5 and 10, it is painted just before the
    // first graphic of order 10.
    for (; next != afterimages.end() && next->sortingOrder < order; ++next) PaintAfterimage(world, *next);
    PaintGraphic(world, *graphic, *rect, {});
  }
  // Afterimages whose order no later graphic exceeds are still waiting here, including when there
  // are no graphics at all.
  for (; next != afterimages.end(); ++next) PaintAfterimage(world, *next);
}

void InterfacePainter::Paint(engine::World& world) {
  screenHeight_ = static_cast<float>(world.screen().height);
  engine::Afterimages& afterimages = world.Service<engine::Afterimages>();
  if (!afterimages.empty()) {
    PaintWithAfterimages(world, afterimages.Showing());
  } else {
    for (const auto& [graphic, rect] : drawOrder_.Of(world)) PaintGraphic(world, *graphic, *rect, {});
  }
  layouts_.EndFrame();
}

}  // namespace app
