/*
 * Walks the world's graphics in draw order, so later ones land on top, and sends each to the
 * painting for its type. Engine rectangles measure y upwards from the bottom of the screen, SDL
 * downwards from the top; they are flipped with the screen height that Paint stores first, so the
 * helpers depend on being called from there. Clipping is renderer state: it is set around a
 * graphic and lifted before the next.
 */
#include "app/window/interface_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/window/sector_disc_painter.h"
#include "app/window/text_cache.h"
#include "app/window/world_painter.h"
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
#include "engine/core/world.h"

namespace app {

namespace {

constexpr float kPressedDarkening = 0.78f;
constexpr int kDialSegments = 48;

// Clamped, then rounded to nearest by the added half: 0.5 becomes 128. Brightness leaves alpha
// alone, so a pressed image darkens without turning more transparent.
SDL_Color ToSdlColor(const engine::Color& c, float brightness = 1) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(c.r * brightness), channel(c.g * brightness), channel(c.b * brightness), channel(c.a)};
}

bool IsPressed(const engine::GameObject& object) {
  const auto* button = object.GetComponentInParent<engine::Button>();
  return button && button->pressed();
}

}  // namespace

// The rectangle's upper edge becomes SDL's y: on a screen 600 high, y 100 with height 50 has its
// top at 150 and so lands at 450.
SDL_FRect InterfacePainter::ToSdl(const engine::Rect& rect) const {
  return {rect.x, screenHeight_ - rect.yMax(), rect.width, rect.height};
}

void InterfacePainter::PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed) {
  const SDL_Color color = ToSdlColor(image.color, pressed ? kPressedDarkening : 1.0f);
  // Tested after rounding, so an alpha below half a step of 255 counts as invisible too.
  if (color.a == 0) return;
  const float fill = image.fillAmount();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Opaque colours cover what is below them either way; blending them only costs time.
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  switch (image.fillMethod) {
    case engine::FillMethod::Horizontal: {
      engine::Rect part = rect;
      part.width *= fill;
      const SDL_FRect r = ToSdl(part);
      SDL_RenderFillRectF(renderer_, &r);
      break;
    }
    case engine::FillMethod::Vertical: {
      engine::Rect part = rect;
      // The lower edge stays put and the top moves: 40% of a bar 100 high fills its bottom 40
      // pixels.
      part.height *= fill;
      const SDL_FRect r = ToSdl(part);
      SDL_RenderFillRectF(renderer_, &r);
      break;
    }
    case engine::FillMethod::Radial360: {
      // A dial clockwise from the top, as a fan of triangles inside the ellipse.
      const engine::Vector2 c = rect.center();
      const SDL_FPoint centre{c.x, screenHeight_ - c.y};
      // Rounded up, so a partial fill still ends at its own angle: 0.3 gives 14.4, so 15 slices of
      // 7.2 degrees reach 108. Zero gives no slices, and the loop with its division is not
      // entered.
      const int segments = static_cast<int>(std::ceil(kDialSegments * fill));
      std::vector<SDL_Vertex> vertices;
      for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * std::numbers::pi_v<float> * fill * i / segments;
        const float a1 = 2 * std::numbers::pi_v<float> * fill * (i + 1) / segments;
        // Angle 0 is the top; sine for x and minus cosine for y turn clockwise because SDL's y
        // grows downwards.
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

void InterfacePainter::PaintText(engine::World& world, const engine::Text& text, const engine::Rect& rect) {
  // Lines are measured by the same cache that draws them, so the offsets laid out here fit the
  // drawn text.
  const engine::TextLayout layout = engine::LayOutText(world, text, rect, [this](const std::string& line, float height) {
    const SDL_FPoint size = texts_.Measure(line, height);
    return engine::Vector2{size.x, size.y};
  });
  const SDL_FRect box = ToSdl(rect);
  for (const engine::TextLine& line : layout.lines) {
    texts_.Draw(line.text, layout.pixelHeight, text.color, {box.x + line.offset.x, box.y + line.offset.y});
  }
}

void InterfacePainter::PaintRawImage(engine::World& world, const engine::RawImage& image, const engine::Rect& rect,
                                     const SDL_Rect* clip) {
  if (!image.texture) return;
  for (const engine::Camera* camera : world.FindObjectsOfType<engine::Camera>()) {
    // The first enabled camera whose target has this image's texture id is used; without one the
    // image leaves nothing on the screen.
    if (!camera->enabled() || !camera->targetTexture || camera->targetTexture->id != image.texture->id) continue;
    const SDL_FRect area = ToSdl(rect);
    SDL_Rect within{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                    static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
    // No overlap with the viewport means nothing to show, and the renderer's clip has not been
    // touched yet.
    if (clip && !SDL_IntersectRect(&within, clip, &within)) return;
    SDL_RenderSetClipRect(renderer_, &within);
    models_.PaintThrough(world, *camera, area);
    // Puts back the viewport's clip, or none when `clip` is null.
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
      PaintText(world, *text, rect);
    } else if (const auto* disc = dynamic_cast<const engine::SectorDisc*>(graphic)) {
      PaintSectorDisc(renderer_, *disc, ToSdl(rect));
    } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(graphic)) {
      PaintRawImage(world, *raw, rect, clip ? &clipPixels : nullptr);
    }
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

}  // namespace app
