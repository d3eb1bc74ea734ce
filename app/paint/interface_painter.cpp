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
  const auto* button = object.GetComponentInParent<engine::Button>();
  return button && button->pressed();
}

}  // namespace

PaintRect InterfacePainter::ToPixels(const engine::Rect& rect) const {
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

void InterfacePainter::PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed) {
  const PaintColor color = ToPaintColor(image.color, pressed ? kPressedDarkening : 1.0f);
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
      part.height *= fill;
      surface_.FillRect(ToPixels(part), color);
      break;
    }
    case engine::FillMethod::Radial360: {
      // A dial clockwise from the top, as a fan of triangles inside the ellipse.
      const engine::Vector2 c = rect.center();
      const PaintPoint centre{c.x, screenHeight_ - c.y};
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

void InterfacePainter::PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect) {
  const engine::TextLayout layout =
      engine::LayOutText(world, text, rect, [this](const std::string& line, float height) {
        const PaintPoint size = surface_.MeasureText(line, height);
        return engine::Vector2{size.x, size.y};
      });
  const PaintRect box = ToPixels(rect);
  auto drawLines = [&](const engine::Color& color, float dx, float dy) {
    for (const engine::TextLine& line : layout.lines) {
      surface_.DrawText(line.text, layout.pixelHeight, color, {box.x + line.offset.x + dx, box.y + line.offset.y + dy});
    }
  };
  // Canvas units to pixels at the size the text was laid out in.
  const float pixelsPerUnit = text.fontSize > 0 ? layout.pixelHeight / static_cast<float>(text.fontSize) : 0;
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
    models_.PaintThrough(world, *camera, area);
    surface_.SetClip(clip);
    return;
  }
}

void InterfacePainter::Paint(engine::World& world) {
  screenHeight_ = static_cast<float>(world.screen().height);
  for (engine::Graphic* graphic : engine::GraphicsInDrawOrder(world)) {
    const engine::RectTransform* rectTransform = graphic->rectTransform();
    if (!rectTransform) continue;
    const engine::GameObject& object = graphic->gameObject();
    const engine::Rect rect = rectTransform->screenRect();
    const std::optional<engine::Rect> clipRect = engine::InterfaceClipRect(object);
    std::optional<PixelRect> clip;
    if (clipRect) {
      clip = CoveringPixels(ToPixels(*clipRect));
      surface_.SetClip(clip);
    }
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      PaintImage(*image, rect, IsPressed(object));
    } else if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
      PaintText(world, *text, rect);
    } else if (const auto* disc = dynamic_cast<const engine::SectorDisc*>(graphic)) {
      PaintSectorDisc(surface_, *disc, ToPixels(rect));
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
      PaintRawImage(world, *raw, rect, clip);
    }
    if (clip) surface_.SetClip(std::nullopt);
  }
}

}  // namespace app
