#include "app/window/renderer_choice.h"

#include <cstring>

namespace app {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The GL_RENDERER text of the current OpenGL context; empty when there is none.
std::string_view CurrentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

bool DrawsWithOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0;
}

}  // namespace

bool IsSoftwareOpenGl(std::string_view glRenderer) {
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
    if (glRenderer.find(cpu) != std::string_view::npos) return true;
  }
  return glRenderer.starts_with("SWR");
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && DrawsWithOpenGl(renderer) && IsSoftwareOpenGl(CurrentGlRenderer())) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    // Straight to the window's pixels, not through OpenGL once more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace app
