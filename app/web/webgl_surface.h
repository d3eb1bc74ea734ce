#pragma once
// The painters' surface in the page: WebGL 1 on the page's canvas. Everything, text
// included, is one kind of triangle (a colour times the glyph atlas's coverage; plain
// colour samples the atlas's always-covered corner), so a frame goes out in as few
// draw calls as its clip changes allow.

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/paint/draw_surface.h"
#include "app/web/glyph_atlas.h"

namespace app {

class WebGlSurface : public DrawSurface {
 public:
  // `canvas`: the CSS selector of the canvas ("#canvas"). ok() is false without WebGL.
  WebGlSurface(const std::string& canvas, const std::filesystem::path& fontFile);
  ~WebGlSurface() override;
  WebGlSurface(const WebGlSurface&) = delete;
  WebGlSurface& operator=(const WebGlSurface&) = delete;

  bool ok() const { return context_ > 0 && program_ != 0; }
  // The drawing buffer's size in pixels, to paint the frame at.
  void BeginFrame(int width, int height);

  void DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) override;
  void DrawTriangles(std::span<const PaintVertex> triangles) override;
  void FillRect(const PaintRect& rect, PaintColor color) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  PaintPoint MeasureText(const std::string& text, float pixelHeight) override;
  void DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) override;
  bool hasFont() const override { return atlas_.hasFont(); }
  void EndFrame() override;

 private:
  struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };
  void Flush();
  void UploadAtlas();
  void Solid(PaintPoint at, PaintColor color);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  GLuint program_ = 0;
  GLuint buffer_ = 0;
  GLuint atlasTexture_ = 0;
  GLint sizeUniform_ = -1;
  GlyphAtlas atlas_;
  std::vector<Vertex> vertices_;
  int width_ = 1, height_ = 1;
};

}  // namespace app
