#include "app/window/frame_painter.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace app {

namespace {
constexpr SDL_Color kBackground{34, 40, 58, 255};
}

FramePainter::FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile)
    : texts_(renderer, fontFile),
      worldPainter_(renderer, pixelFormat, texts_),
      interfacePainter_(renderer, texts_) {}

void FramePainter::Paint(engine::World& world) {
  worldPainter_.Paint(world, kBackground);
  interfacePainter_.Paint(world);
  PaintCameraViews(world);
  texts_.EndFrame();
}

void FramePainter::PaintCameraViews(engine::World& world) {
  world.FindObjectsOfType(images_);
  for (const engine::Image* image : images_) {
    if (image->renderTextureId == 0) continue;
    const auto* rect = image->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    world.FindObjectsOfType(cameras_);
    for (const engine::Camera* camera : cameras_) {
      if (!camera->enabled() || !camera->targetTexture || camera->targetTexture->id != image->renderTextureId) continue;
      const engine::Rect shown = rect->screenRect();
      const SDL_Rect viewport{static_cast<int>(std::lround(shown.x)),
                              static_cast<int>(std::lround(world.screen().height - shown.y - shown.height)),
                              static_cast<int>(std::lround(shown.width)), static_cast<int>(std::lround(shown.height))};
      worldPainter_.PaintView(world, *camera, viewport);
    }
  }
}

}  // namespace app
