#pragma once
// Which SDL renderer the window draws with: the GPU's, waiting for the display, when
// there is a GPU. Without one, Mesa's software OpenGL (llvmpipe and kin: virtual
// machines, Xvfb) stands in for it, and for these flat figures it costs several times
// what SDL's own software renderer does (which also keeps the floor in a cached image),
// so then the window draws with SDL's software renderer. Which one it is gets asked in a
// child process: loading OpenGL maps some 65 MB of libraries that are never given back,
// and a window that ends up drawing without them should not carry them.

#include <SDL.h>

#include <optional>
#include <string_view>

namespace app {

// Whether an OpenGL renderer name (GL_RENDERER) is a rasteriser running on the CPU.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// Whether the GPU renderer SDL would give a window draws with OpenGL on the CPU, asked
// of a short-lived child process with a hidden window of its own; nothing when the child
// could not tell (no display, no renderer). Call it before SDL starts in this process.
std::optional<bool> ProbeSoftwareOpenGl();

// The renderer for `window`; null (with SDL_GetError) when SDL has none for it.
// `softwareOpenGl`: the probe's answer; without one, the GPU renderer is made here and
// dropped again if it draws on the CPU.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::optional<bool> softwareOpenGl);

}  // namespace app
