/*
 * Keeps the drawing order across two queues, one for triangles and one for blended rectangles.
 * Adding to one flushes the other first, so at most one holds anything, and drawing that bypasses
 * them flushes both. EndFrame has to close each frame, as it draws what is still queued.
 */
#include "app/window/sdl_surface.h"

namespace app {

SdlSurface::SdlSurface(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target,
                       const std::filesystem::path& fontFile)
    : renderer_(renderer),
      texts_(renderer, fontFile),
      floorCache_(renderer, pixelFormat, target),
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
  // Both queues are empty by now, so a kept picture lands on top of everything drawn before it;
  // when there is none to draw, the triangles are queued like others.
  if (!kept_.Draw(triangles)) batch_.Add(triangles);
}

void SdlSurface::FillRect(const PaintRect& rect, PaintColor color) {
  batch_.Flush();
  // Drawn with the fills that follow it, up to the next other drawing.
  blendedFill_.Add({rect.x, rect.y, rect.w, rect.h}, {color.r, color.g, color.b, color.a});
}

// Queued triangles are drawn before the clip changes, so they get the one they were added under.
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
