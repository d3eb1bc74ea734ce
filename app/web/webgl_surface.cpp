/*
 * Collects triangles in pixel coordinates and sends them to WebGL when state they depend on is
 * about to change. Fills, floor and text append to one vertex list, which Flush uploads and draws
 * in order, so later shapes land over earlier ones. The constructor leaves its program, buffer and
 * texture bound, and the other methods rely on that without binding them again. A frame starts
 * with BeginFrame, which sets the size that the shader and the clip use, and ends with EndFrame,
 * which draws the remainder.
 */
#include "app/web/webgl_surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace app {

namespace {

// Turns pixels counted from the top left into clip space, whose y points up: with a size of 800 by
// 600, the point (200, 150) becomes (-0.5, 0.5).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 atlasAt;
uniform vec2 size;
varying vec4 tint;
varying vec2 uv;
void main() {
  gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);
  tint = color;
  uv = atlasAt;
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D atlas;
varying vec4 tint;
varying vec2 uv;
void main() {
  gl_FragColor = vec4(tint.rgb, tint.a * texture2D(atlas, uv).a);
})";

// Returns 0 on failure, a name GL never gives a shader, so the caller can test for it.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "murkle-arena: a shader did not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The middle of the solid square at the atlas's origin, used for both u and v, so sampling stays
// clear of the square's edges.
constexpr float kSolidU = GlyphAtlas::kSolidSide * 0.5f / GlyphAtlas::kSize;

}  // namespace

WebGlSurface::WebGlSurface(const std::string& canvas, const std::filesystem::path& fontFile) : atlas_(fontFile) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = true;
  attributes.preserveDrawingBuffer = true;  // a screenshot reads the frame after it is shown
  context_ = emscripten_webgl_create_context(canvas.c_str(), &attributes);
  // Each early return leaves program_ at 0 or the context unset, which is what ok() reports.
  if (context_ <= 0) return;
  emscripten_webgl_make_context_current(context_);

  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return;
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Locations take effect at the link, so they are bound before it; they match the indexes given
  // to glVertexAttribPointer below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "color");
  glBindAttribLocation(program_, 2, "atlasAt");
  glLinkProgram(program_);
  // An attached shader is only marked here and goes away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(program_);
    program_ = 0;
    return;
  }
  glUseProgram(program_);
  sizeUniform_ = glGetUniformLocation(program_, "size");
  glUniform1i(glGetUniformLocation(program_, "atlas"), 0);

  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));

  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The default minifying filter wants mipmaps, and without them the texture would sample as
  // black. Nearest suits glyphs drawn at one texel per pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Atlas rows are one byte per pixel and tightly packed; the default alignment of 4 expects
  // padding when a row's length is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadAtlas();

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

WebGlSurface::~WebGlSurface() {
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebGlSurface::UploadAtlas() {
  if (!atlas_.TakeChanged()) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               atlas_.pixels().data());
}

// Sizes are at least 1 because the vertex shader divides by them. The scissor test goes off so
// that a clip left from the last frame cannot limit this one's clear.
void WebGlSurface::BeginFrame(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  glViewport(0, 0, width_, height_);
  glUniform2f(sizeUniform_, static_cast<float>(width_), static_cast<float>(height_));
  glDisable(GL_SCISSOR_TEST);
}

void WebGlSurface::Flush() {
  if (vertices_.empty()) return;
  // Glyphs found since the last draw may be new to the atlas, so the texture is refreshed before
  // the triangles that sample it.
  UploadAtlas();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void WebGlSurface::Solid(PaintPoint at, PaintColor color) {
  vertices_.push_back({at.x, at.y, color.r, color.g, color.b, color.a, kSolidU, kSolidU});
}

void WebGlSurface::DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) {
  // The GPU draws the floor every frame as fast as it would copy a kept image.
  Flush();
  glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawTriangles(floor);
}

void WebGlSurface::DrawTriangles(std::span<const PaintVertex> triangles) {
  for (const PaintVertex& v : triangles) Solid(v.position, v.color);
}

void WebGlSurface::FillRect(const PaintRect& rect, PaintColor color) {
  const PaintPoint corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
  for (int corner : {0, 1, 2, 0, 2, 3}) Solid(corners[corner], color);
}

void WebGlSurface::SetClip(const std::optional<PixelRect>& clip) {
  // The scissor applies when triangles are drawn, not when they are batched, so those under the
  // old clip go out first.
  Flush();
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // GL counts rows from the bottom.
  glScissor(clip->x, height_ - clip->y - clip->h, std::max(clip->w, 0), std::max(clip->h, 0));
}

// Advances the same way as DrawText, so both agree on the width; a codepoint without a glyph adds
// no advance of its own.
PaintPoint WebGlSurface::MeasureText(const std::string& text, float pixelHeight) {
  if (!atlas_.hasFont() || text.empty()) return {0, 0};
  const int size = GlyphAtlas::SizeFor(pixelHeight);
  float width = 0;
  std::uint32_t previous = 0;
  for (std::uint32_t codepoint : Codepoints(text)) {
    if (previous) width += atlas_.Kerning(size, previous, codepoint);
    if (const GlyphAtlas::Glyph* glyph = atlas_.Find(codepoint, size)) width += glyph->advance;
    previous = codepoint;
  }
  return {std::ceil(width), atlas_.LineHeight(size)};
}

void WebGlSurface::DrawText(const std::string& text, float pixelHeight, const engine::Color& color,
                            PaintPoint topLeft) {
  if (!atlas_.hasFont() || text.empty()) return;
  const int size = GlyphAtlas::SizeFor(pixelHeight);
  const PaintColor tint = ToPaintColor(color);
  const std::vector<std::uint32_t> codepoints = Codepoints(text);
  // A full atlas starts over, after what is batched has been drawn with it.
  for (std::uint32_t codepoint : codepoints) {
    // Looking up the whole text before adding any quad keeps a clear from happening midway, when
    // quads already batched would point at texels since reused.
    if (!atlas_.Find(codepoint, size)) {
      Flush();
      atlas_.Clear();
      break;
    }
  }
  float pen = std::round(topLeft.x);
  const float top = std::round(topLeft.y);
  std::uint32_t previous = 0;
  constexpr float kTexel = 1.0f / GlyphAtlas::kSize;
  for (std::uint32_t codepoint : codepoints) {
    if (previous) pen += atlas_.Kerning(size, previous, codepoint);
    previous = codepoint;
    const GlyphAtlas::Glyph* glyph = atlas_.Find(codepoint, size);
    if (!glyph) continue;
    if (glyph->width > 0) {
      // Only the drawn position is rounded; the pen keeps its fraction so errors do not add up.
      // From 10, two advances of 7.4 put the third glyph at 24.8, drawn at 25 when left is 0,
      // where rounding each advance would give 24.
      const float x0 = std::round(pen + glyph->left), y0 = top + glyph->top;
      const float x1 = x0 + glyph->width, y1 = y0 + glyph->height;
      const float u0 = glyph->x * kTexel, v0 = glyph->y * kTexel;
      const float u1 = (glyph->x + glyph->width) * kTexel, v1 = (glyph->y + glyph->height) * kTexel;
      const Vertex corners[4] = {{x0, y0, tint.r, tint.g, tint.b, tint.a, u0, v0},
                                 {x1, y0, tint.r, tint.g, tint.b, tint.a, u1, v0},
                                 {x1, y1, tint.r, tint.g, tint.b, tint.a, u1, v1},
                                 {x0, y1, tint.r, tint.g, tint.b, tint.a, u0, v1}};
      for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
    }
    pen += glyph->advance;
  }
}

void WebGlSurface::EndFrame() { Flush(); }

}  // namespace app
