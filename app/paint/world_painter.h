#pragma once
// Draws the 3D world through a camera's projection: figures as shaded polygons, far
// things first, then the world texts over them, of the layers the camera draws and no
// farther than its far clip plane. The main camera draws onto the whole window; there
// the figures on the floor layer lie under everything else and change rarely, so they
// are drawn with the background through a cached image. A camera with a target texture
// draws where an interface image shows that texture.
// Every surface gets the floor apart (see DrawSurface::DrawBackground).

#include <span>
#include <vector>

#include "app/paint/draw_surface.h"
#include "engine/fwd.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"

namespace app {

class WorldPainter {
 public:
  explicit WorldPainter(DrawSurface& surface) : surface_(surface) {}

  // Fills the output with `background` and draws the world over it.
  void Paint(engine::World& world, PaintColor background);
  // Through `camera`, onto `area` of the window (pixels, y down).
  void PaintThrough(engine::World& world, const engine::Camera& camera, const PaintRect& area);

 private:
  struct Polygon {
    float depth;
    int first;  // its triangles are `count` vertices of its list from `first` on
    int count;
  };
  // Polygons whose triangles lie one after the other in one vertex list.
  struct PolygonList {
    std::vector<PaintVertex> vertices;
    std::vector<Polygon> polygons;
    void Clear();
    void SortFarFirst();
    std::span<const PaintVertex> VerticesOf(const Polygon& polygon) const;
  };
  struct Label {
    float depth;
    const engine::TextMesh* text;
    PaintRect box;  // output pixels; as wide as the text's box (zero without one)
  };

  PaintPoint ToPixels(engine::Vector3 viewport) const;
  void AddFigure(const engine::Figure& figure);
  // Each from the figure's centre on the viewport (its depth) and its size in the world.
  bool OutOfView(engine::Vector3 centre, engine::Vector3 scale) const;
  void AddBox(const engine::Figure& figure, float depth);
  void AddSphere(const engine::Figure& figure, engine::Vector3 centre, engine::Vector3 scale);
  void AddCylinder(const engine::Figure& figure, float depth);
  // How many pixels one world unit spans at this depth in front of the camera.
  float PixelsPerUnitAt(float depth) const;
  // Projects corners_ into onScreen_.
  void ProjectCorners();
  // A flat face through corners_ at `corners`, in order.
  void AddFace(std::span<const int> corners, engine::Vector3 normal, const engine::Color& color, float depth);
  void AddLabel(const engine::TextMesh& text);
  void DrawLabel(const Label& label);
  // The figures and labels `camera` sees, laid onto `area`; with `floorApart` the floor
  // layer's figures go to floor_.
  void Collect(engine::World& world, const engine::Camera& camera, const PaintRect& area, bool floorApart);
  // The collected figures, far first, then the labels over them; with `steady` the
  // figures go as one list that tends to come the same way frame after frame.
  void DrawCollected(bool steady);
  void DrawFiguresAndLabels(bool steady);

  DrawSurface& surface_;
  std::vector<engine::Figure*> foundFigures_;
  std::vector<engine::TextMesh*> foundTexts_;
  engine::CameraProjection view_;
  float far_ = 0;  // the camera's far clip plane: what lies farther is not drawn
  float left_ = 0, top_ = 0;
  float width_ = 1, height_ = 1;
  PolygonList floor_;
  PolygonList figures_;
  PolygonList* adding_ = &figures_;          // where AddFace puts its polygon
  std::vector<PaintVertex> floorInOrder_;    // the floor's triangles far first, for the cache
  std::vector<PaintVertex> figuresInOrder_;  // a view's triangles far first, as one steady list
  std::vector<Label> labels_;
  // The corners of the figure being added, in the world and on the viewport.
  std::vector<engine::Vector3> corners_;
  std::vector<engine::Vector3> onScreen_;
};

}  // namespace app
