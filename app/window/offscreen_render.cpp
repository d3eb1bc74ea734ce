/*
 * Paints one frame into an image surface through a temporary software renderer and copies the
 * pixels out. The checked steps return nothing on failure, with SDL's own error text added to the
 * reason; the owning pointers then release in reverse order, the renderer before the surface it
 * draws on.
 */
#include "app/window/offscreen_render.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "app/window/frame_painter.h"
#include "engine/core/world.h"

namespace app {

std::optional<RgbaImage> RenderOffscreen(engine::World& world, const std::filesystem::path& fontFile,
                                         std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<RgbaImage> {
    if (error) *error = why + ": " + SDL_GetError();
    return std::nullopt;
  };
  if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
  // TTF_Init counts its callers; this one quits when done.
  std::unique_ptr<void, void (*)(void*)> ttf(reinterpret_cast<void*>(1), [](void*) { TTF_Quit(); });

  const engine::Screen screen = world.screen();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return fail("cannot make an image");
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
  if (!renderer) return fail("cannot draw offscreen");
  {
    // The painter lives in its own block so that what it holds is gone before the renderer and
    // SDL_ttf are shut down.
    FramePainter painter(renderer.get(), surface.get(), fontFile);
    painter.Paint(world);
  }
  SDL_RenderPresent(renderer.get());

  RgbaImage image{surface->w, surface->h, {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  // Rows are packed without padding, four bytes a pixel, so the pitch is 2560 for a width of 640.
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) !=
      0) {
    return fail("cannot read the frame");
  }
  return image;
}

}  // namespace app
