#include "app/window/interface_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/window/text_cache.h"
#include "app/window/world_painter.h"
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
#include "engine/core/world.h"

namespace app {

namespace {

constexpr float kPressedDarkening = 0.78f;
constexpr int kDialSegments = 48;

SDL_Color ToSdlColor(const engine::Color& c, float brightness = 1) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r * brightness), channel(c.g * brightness), channel(c.b * brightness), channel(c.a)};
}

float Rows(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::UpperCenter:
    case engine::TextAlignment::UpperRight: return 0;
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::MiddleCenter:
    case engine::TextAlignment::MiddleRight: return 0.5f;
    default: return 1;
  }
}

float Columns(engine::TextAlignment a) {
  switch (a) {
    case engine::TextAlignment::UpperLeft:
    case engine::TextAlignment::MiddleLeft:
    case engine::TextAlignment::LowerLeft: return 0;
    case engine::TextAlignment::UpperCenter:
    case engine::TextAlignment::MiddleCenter:
    case engine::TextAlignment::LowerCenter: return 0.5f;
    default: return 1;
  }
}

bool IsPressed(const engine::GameObject& object) {
  const auto* button = object.GetComponentInParent<engine::Button>();
  return button && button->pressed();
}

float CanvasUnit(const engine::GameObject& object) {
  const auto* canvas = object.GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->scaleFactor() : 1.0f;
}

}  // namespace

SDL_FRect InterfacePainter::ToSdl(const engine::Rect& rect) const {
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

void InterfacePainter::PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed) {
  const SDL_Color color = ToSdlColor(image.color, pressed ? kPressedDarkening : 1.0f);
  if (color.a == 0) return;
  const float fill = image.fillAmount();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Opaque colours cover what is below them either way; blending them only costs time.
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  auto fillRect = [&](const engine::Rect& part) {
    const SDL_FRect r = ToSdl(part);
    if (color.a == 255) {
      SDL_RenderFillRectF(renderer_, &r);
    } else {
      blendedFill_.Fill(r, color);
    }
  };
  switch (image.fillMethod) {
    case engine::FillMethod::Horizontal: {
      engine::Rect part = rect;
      part.width *= fill;
      fillRect(part);
      break;
    }
    case engine::FillMethod::Vertical: {
      engine::Rect part = rect;
      part.height *= fill;
      fillRect(part);
      break;
    }
    case engine::FillMethod::Radial360: {
      // A dial clockwise from the top, as a fan of triangles inside the ellipse.
      const engine::Vector2 c = rect.center();
      const SDL_FPoint centre{c.x, screenHeight_ - c.y};
      const int segments = static_cast<int>(std::ceil(kDialSegments * fill));
      std::vector<SDL_Vertex> vertices;
      for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * fill * i / segments;
        const float a1 = 2 * std::numbers::pi_v<float> * fill * (i + 1) / segments;
        auto rim = [&](float a) {
          return SDL_FPoint{centre.x + std::sin(a) * rect.width / 2, centre.y - std::cos(a) * rect.height / 2};
        };
        vertices.push_back({centre, color, {0, 0}});
        vertices.push_back({rim(a0), color, {0, 0}});
        vertices.push_back({rim(a1), color, {0, 0}});
      }
      SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
      break;
    }
  }
}

void InterfacePainter::PaintText(const engine::Text& text, const engine::Rect& rect, float unit) {
  if (text.text.empty() || text.color.a <= 0) return;
  const float pixelHeight = static_cast<float>(text.fontSize) * unit;
  // Lines stack as one block, aligned as a whole; a line that would leave the rect is
  // not drawn, so a long text (the developer log) shows the lines nearest its anchor.
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.text.find('\n', start);
    lines.push_back(text.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  std::vector<SDL_FPoint> sizes;
  float blockHeight = 0;
  for (const std::string& line : lines) {
    sizes.push_back(texts_.Measure(line.empty() ? " " : line, pixelHeight));
    blockHeight += sizes.back().y;
  }
  const SDL_FRect box = ToSdl(rect);
  const bool oneLine = lines.size() == 1;
  float y = box.y + (box.h - blockHeight) * Rows(text.alignment);
  for (std::size_t i = 0; i < lines.size(); y += sizes[i].y, ++i) {
    if (!oneLine && (y < box.y - 0.5f || y + sizes[i].y > box.y + box.h + 0.5f)) continue;
    if (lines[i].empty()) continue;
    texts_.Draw(lines[i], pixelHeight, text.color, {box.x + (box.w - sizes[i].x) * Columns(text.alignment), y});
  }
}

void InterfacePainter::PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                                     const SDL_Rect* clip) {
  if (!image.texture) return;
  for (const engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) {
    if (!camera->enabled() || !camera->targetTexture || camera->targetTexture->id != image.texture->id) continue;
    const SDL_FRect area = ToSdl(rect);
    SDL_Rect within{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
    if (clip && !SDL_IntersectRect(&within, clip, &within)) return;
    SDL_RenderSetClipRect(renderer_, &within);
    models_.PaintThrough(world, *camera, area);
    SDL_RenderSetClipRect(renderer_, clip);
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
    const std::optional<engine::Rect> clip = engine::InterfaceClipRect(object);
    SDL_Rect clipPixels{};
    if (clip) {
      const SDL_FRect f = ToSdl(*clip);
      clipPixels = {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                    static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
      SDL_RenderSetClipRect(renderer_, &clipPixels);
    }
    if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
      PaintImage(*image, rect, IsPressed(object));
    } else if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
      PaintText(*text, rect, CanvasUnit(object));
    } else if (const auto* disc = dynamic_cast<const engine::SectorDisc*>(graphic)) {
      discs_.Paint(*disc, ToSdl(rect));
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
      PaintRawImage(world, *raw, rect, clip ? &clipPixels : nullptr);
    }
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

}  // namespace app
