#include "app/window/renderer_choice.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(
    GlRenderers, RendererChoice,
    ::testing::Values(GlRendererRow{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      GlRendererRow{"softpipe", true},
                      GlRendererRow{"Software Rasterizer", true},
                      GlRendererRow{"SWR (LLVM 11.0.1, 256 bits)", true},
                      GlRendererRow{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
                      GlRendererRow{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlRendererRow{"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
                      GlRendererRow{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                      GlRendererRow{"", false}));

}  // namespace
}  // namespace app
