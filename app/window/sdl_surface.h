#pragma once
// The painters' surface on an SDL renderer: triangles through SDL's geometry calls in
// as few batches as the drawing order allows, texts through SDL_ttf, and the
// background with the floor through a cached image where that pays (see FloorCache),
// blended rectangles straight into a software renderer's target (see BlendedFill) and
// steady triangles through kept pictures (see KeptTriangles).

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/paint/draw_surface.h"
#include "app/window/blended_fill.h"
#include "app/window/floor_cache.h"
#include "app/window/geometry_batch.h"
#include "app/window/kept_triangles.h"
#include "app/window/text_cache.h"

namespace app {

class SdlSurface : public DrawSurface {
 public:
  // `pixelFormat`: the format of the renderer's output; `target`: the surface a
  // software renderer draws on, when there is one to write to directly (may be null).
  SdlSurface(SDL_Renderer* renderer, Uint32 pixelFormat, SDL_Surface* target, const std::filesystem::path& fontFile);

  void DrawBackground(PaintColor background, const std::vector<PaintVertex>& floor) override;
  void DrawTriangles(std::span<const PaintVertex> triangles) override;
  void DrawSteadyTriangles(std::span<const PaintVertex> triangles) override;
  void FillRect(const PaintRect& rect, PaintColor color) override;
  void SetClip(const std::optional<PixelRect>& clip) override;
  PaintPoint MeasureText(const std::string& text, float pixelHeight) override;
  void DrawText(const std::string& text, float pixelHeight, const engine::Color& color, PaintPoint topLeft) override;
  bool hasFont() const override { return texts_.hasFont(); }
  void EndFrame() override;

  // A software renderer now draws on `target` (a window's surface, made anew when the
  // window's size changes); null when it is not known.
  void Retarget(SDL_Surface* target) {
    batch_.Retarget(target);
    floorCache_.Retarget(target);
    blendedFill_.Retarget(target);
  }
  // The renderer lost its textures' contents (a device reset).
  void ForgetCachedImages() {
    floorCache_.Forget();
    kept_.Forget();
  }

 private:
  SDL_Renderer* renderer_;
  TextCache texts_;
  FloorCache floorCache_;
  GeometryBatch batch_;
  BlendedFill blendedFill_;
  KeptTriangles kept_;
};

}  // namespace app
