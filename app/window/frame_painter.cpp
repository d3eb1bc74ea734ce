/*
 * Records the frame, then replays onto the surface only the areas where the recording differs from
 * the last one, and keeps it for the next comparison.
 */
#include "app/window/frame_painter.h"

namespace app {

std::vector<SDL_Rect> FramePainter::PaintChanges(engine::World& world) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  current_.Clear({0, 0, width, height});
  recorder_.Paint(world);
  std::vector<SDL_Rect> changed;
  for (const PixelRect& area : current_.ChangedSince(previous_)) {
    current_.PlayOnto(surface_, area);
    changed.push_back({area.x, area.y, area.w, area.h});
  }
  surface_.EndFrame();
  previous_.SwapDrawing(current_);
  return changed;
}

}  // namespace app
