#include "app/window/frame_painter.h"

namespace app {

namespace {
constexpr SDL_Color kBackground{34, 40, 58, 255};
}

FramePainter::FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, const std::filesystem::path& fontFile)
    : FramePainter(renderer, pixelFormat, nullptr, fontFile) {}

FramePainter::FramePainter(SDL_Renderer* renderer, SDL_Surface* target, const std::filesystem::path& fontFile)
    : FramePainter(renderer, target->format->format, target, fontFile) {}

FramePainter::FramePainter(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target,
                           const std::filesystem::path& fontFile)
    : texts_(renderer, fontFile),
      worldPainter_(renderer, pixelFormat, texts_),
      interfacePainter_(renderer, target, texts_, worldPainter_) {}

void FramePainter::Paint(engine::World& world) {
  worldPainter_.Paint(world, kBackground);
  interfacePainter_.Paint(world);
  texts_.EndFrame();
}

}  // namespace app
