#include "app/window/sdl_surface.h"

namespace app {

SdlSurface::SdlSurface(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target,
                       const std::filesystem::path& fontFile)
    : renderer_(renderer),
      texts_(renderer, fontFile),
      floorCache_(renderer, pixelFormat),
      batch_(renderer, target),
      blendedFill_(renderer, target),
      kept_(renderer, pixelFormat) {}

void SdlSurface::DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) {
  blendedFill_.Flush();
  batch_.Flush();
  floorCache_.Draw(background, floor);
}

void SdlSurface::DrawTriangles(std::span<const PaintVertex> triangles) {
  blendedFill_.Flush();
  batch_.Add(triangles);
}

void SdlSurface::DrawSteadyTriangles(std::span<const PaintVertex> triangles) {
  blendedFill_.Flush();
  batch_.Flush();
  if (!kept_.Draw(triangles)) batch_.Add(triangles);
}

void SdlSurface::FillRect(const PaintRect& rect, PaintColor color) {
  batch_.Flush();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  // Opaque colours cover what is below them either way; blending them only costs time.
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  if (color.a == 255) {
    blendedFill_.Flush();
    SDL_RenderFillRectF(renderer_, &r);
  } else {
    // Drawn with the blended fills that follow it, up to the next other drawing.
    blendedFill_.Add(r, {color.r, color.g, color.b, color.a});
  }
}

void SdlSurface::SetClip(const std::optional<PixelRect>& clip) {
  // Blended fills keep the clip they were added under.
  batch_.Flush();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

PaintPoint SdlSurface::MeasureText(const std::string& text, float pixelHeight) {
  const SDL_FPoint size = texts_.Measure(text, pixelHeight);
  return {size.x, size.y};
}

void SdlSurface::DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) {
  blendedFill_.Flush();
  batch_.Flush();
  texts_.Draw(text, pixelHeight, color, {topLeft.x, topLeft.y});
}

void SdlSurface::EndFrame() {
  blendedFill_.Flush();
  batch_.Flush();
  texts_.EndFrame();
}

}  // namespace app
