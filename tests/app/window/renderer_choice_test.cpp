/*
 * Checks the two ways of spotting OpenGL that runs on the CPU: by the renderer's name, and by a
 * probe that may come back without an answer.
 */
#include "app/window/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace app {
namespace {

struct GlRendererRow {
  const char* glRenderer;
  bool onTheCpu;
};

class RendererChoice : public ::testing::TestWithParam<GlRendererRow> {};

TEST_P(RendererChoice, TellsASoftwareOpenGlFromAGpu) {
  EXPECT_EQ(IsSoftwareOpenGl(GetParam().glRenderer), GetParam().onTheCpu) << GetParam().glRenderer;
}

// The AMD row shows that "LLVM" in a name is no proof of software drawing, and the zink row that a
// software renderer may be named inside another's brackets. An empty name counts as not software.
INSTANTIATE_TEST_SUITE_P(
    GlRenderers, RendererChoice,
    ::testing::Values(GlRendererRow{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, GlRendererRow{"softpipe", true},
                      GlRendererRow{"Software Rasterizer", true}, GlRendererRow{"SWR (LLVM 11.0.1, 256 bits)", true},
                      GlRendererRow{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
                      GlRendererRow{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlRendererRow{"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
                      GlRendererRow{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, GlRendererRow{"", false}));

// Without a display the child cannot tell, and says so: no answer, and the caller goes on.
TEST(RendererChoice, TheProbeGivesNoAnswerWithoutADisplay) {
  const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::optional<std::string> kept[3];
  for (int i = 0; i < 3; ++i) {
    // The value is copied into a string before unsetenv, since getenv's pointer need not stay
    // valid after it.
    if (const char* value = std::getenv(names[i])) kept[i] = value;
    unsetenv(names[i]);
  }
  // Naming x11 keeps SDL from falling back to a driver that needs no display.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  EXPECT_EQ(ProbeSoftwareOpenGl(), std::nullopt);
  for (int i = 0; i < 3; ++i) {
    if (kept[i]) {
      setenv(names[i], kept[i]->c_str(), 1);
    } else {
      // Also removes the SDL_VIDEODRIVER set above if there was none before.
      unsetenv(names[i]);
    }
  }
}

}  // namespace
}  // namespace app
