#pragma once
// Which SDL renderer the window draws with: the GPU's, waiting for the display, when
// there is a GPU. Without one, Mesa's software OpenGL (llvmpipe and kin: virtual
// machines, Xvfb) stands in for it, and for these flat figures it costs several times
// what SDL's own software renderer does (which also keeps the floor in a cached image),
// so then the window draws with SDL's software renderer.

#include <SDL.h>

#include <string_view>

namespace app {

// Whether an OpenGL renderer name (GL_RENDERER) is a rasteriser running on the CPU.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// The renderer for `window`; null (with SDL_GetError) when SDL has none for it.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

}  // namespace app
