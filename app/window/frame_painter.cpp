#include "app/window/frame_painter.h"

#include "engine/core/world.h"

namespace app {

namespace {
constexpr SDL_Color kBackground{34, 40, 58, 255};
}

FramePainter::FramePainter(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : renderer_(renderer),
      texts_(renderer, fontFile),
      worldPainter_(renderer, texts_),
      interfacePainter_(renderer, texts_, worldPainter_) {}

void FramePainter::Paint(engine::World& world) {
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(renderer_);
  worldPainter_.Paint(world);
  interfacePainter_.Paint(world);
  texts_.EndFrame();
}

}  // namespace app
