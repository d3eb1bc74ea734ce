/*
 * Picks a window's SDL renderer by the name OpenGL reports for its own renderer. The probe forks a
 * child that makes a throwaway window and sends one character back through a pipe: '1' for OpenGL
 * on the CPU, '0' for anything else, '?' for no answer. CreateWindowRenderer takes that result
 * and, unless it is true, checks the name again on the renderer it makes, so a missing answer can
 * still lead to SDL's software renderer.
 */
#include "app/window/renderer_choice.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// A prefix match, so it takes in SDL's "opengles2" as well as "opengl".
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

std::optional<bool> ProbeSoftwareOpenGl() {
  int answer[2];
  if (pipe(answer) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(answer[0]);
    close(answer[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(answer[0]);
    char onTheCpu = '?';
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
          onTheCpu = DrawsWithOpenGl(renderer) && IsSoftwareOpenGl(CurrentGlRenderer()) ? '1' : '0';
        }
      }
    }
    // No clean-up and no exit handlers: the parent's buffers and SDL's are not ours.
    const ssize_t written = write(answer[1], &onTheCpu, 1);
    _exit(written == 1 ? 0 : 1);
  }
  // With the parent's write end open, read would never see the end of the pipe if the child died
  // without writing.
  close(answer[1]);
  char onTheCpu = '?';
  ssize_t got = 0;
  do {
    got = read(answer[0], &onTheCpu, 1);
  } while (got < 0 && errno == EINTR);
  close(answer[0]);
  int status = 0;
  // Reaps the child so that no zombie is left; its exit status is not used.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (got != 1 || (onTheCpu != '0' && onTheCpu != '1')) return std::nullopt;
  return onTheCpu == '1';
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, std::optional<bool> softwareOpenGl) {
  // No answer counts like false here: only a definite true skips making the GPU renderer.
  if (softwareOpenGl != true) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!DrawsWithOpenGl(renderer) || !IsSoftwareOpenGl(CurrentGlRenderer())) return renderer;
    SDL_DestroyRenderer(renderer);
  }
  // Straight to the window's pixels, not through OpenGL once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace app
