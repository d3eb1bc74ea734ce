#pragma once
// Draws the 3D world through the main camera's projection: figures as shaded
// polygons and world texts, far things first. The figures on the floor layer lie
// under everything else and change rarely; they are drawn with the background
// through a cached image.

#include <SDL.h>

#include <span>
#include <vector>

#include "app/window/floor_cache.h"
#include "app/window/geometry_batch.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"

namespace engine {
class World;
}

namespace app {

class TextCache;

class WorldPainter {
 public:
  // `pixelFormat`: the format of the renderer's output.
  WorldPainter(SDL_Renderer* renderer, Uint32 pixelFormat, TextCache& texts);

  // Fills the output with `background` and draws the world over it.
  void Paint(engine::World& world, SDL_Color background);
  // Draws what `camera` sees of its layers into `viewport` (output pixels, top-left
  // origin) over what is there: a camera's render texture shown in the interface.
  void PaintView(engine::World& world, const engine::Camera& camera, const SDL_Rect& viewport);
  // The renderer lost its textures' contents (a device reset).
  void ForgetCachedImages() { floorCache_.Forget(); }

 private:
  struct Polygon {
    float depth;
    int first;  // its triangles are `count` vertices of its list from `first` on
    int count;
  };
  // Polygons whose triangles lie one after the other in one vertex list.
  struct PolygonList {
    std::vector<SDL_Vertex> vertices;
    std::vector<Polygon> polygons;
    void Clear();
    void SortFarFirst();
    std::span<const SDL_Vertex> VerticesOf(const Polygon& polygon) const;
  };
  struct Label {
    float depth;
    const engine::TextMesh* text;
    SDL_FPoint at;
    float pixelHeight;
  };

  // Gathers the figures and labels of the active objects on the camera's layers.
  void Collect(engine::World& world, const engine::Camera& camera, bool splitFloor);
  SDL_FPoint ToPixels(engine::Vector3 viewport) const;
  void AddFigure(const engine::Figure& figure);
  void AddBox(const engine::Figure& figure);
  void AddSphere(const engine::Figure& figure);
  void AddCylinder(const engine::Figure& figure);
  float DepthOf(const engine::Figure& figure) const;
  // How many pixels one world unit spans at this depth in front of the camera.
  float PixelsPerUnitAt(float depth) const;
  // Projects corners_ into onScreen_.
  void ProjectCorners();
  // A flat face through corners_ at `corners`, in order.
  void AddFace(std::span<const int> corners, engine::Vector3 normal, const engine::Color& color, float depth);
  void AddLabel(const engine::TextMesh& text);
  void DrawFiguresAndLabels();

  SDL_Renderer* renderer_;
  TextCache& texts_;
  FloorCache floorCache_;
  GeometryBatch batch_;
  engine::CameraProjection view_;
  float width_ = 1, height_ = 1;
  PolygonList floor_;
  PolygonList figures_;
  PolygonList* adding_ = &figures_;  // where AddFace puts its polygon
  std::vector<SDL_Vertex> floorInOrder_;  // the floor's triangles far first, for the cache
  std::vector<Label> labels_;
  // The corners of the figure being added, in the world and on the viewport.
  std::vector<engine::Vector3> corners_;
  std::vector<engine::Vector3> onScreen_;
};

}  // namespace app
