#include "app/paint/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/world.h"
#include "engine/render/figure.h"
#include "engine/render/layers.h"
#include "engine/render/text_mesh.h"
#include "engine/render/world_text_box.h"
#include "game/core/playground_names.h"

namespace app {

namespace {

constexpr engine::Vector3 kLightDirection{-0.35f, 0.85f, -0.4f};  // towards the light
constexpr int kRoundSegments = 24;

// A disc of `radius` pixels as few fan slices as keep its rim within half a pixel of a
// circle: the eyes and paws of a full field are small, and each slice costs the
// rasteriser its rows however thin it is.
int DiscSegments(float radius) {
  constexpr float kMostGap = 0.5f;  // pixels between a slice's edge and the circle
  constexpr int kFewestSegments = 8;
  if (!(radius > kMostGap)) return kFewestSegments;
  const float slice = 2.0f * std::acos(1.0f - kMostGap / radius);
  const float segments = std::ceil(2.0f * std::numbers::pi_v<float> / slice);
  // Clamped as a float: a huge disc's slice count is beyond int.
  return static_cast<int>(std::clamp(segments, float{kFewestSegments}, float{kRoundSegments}));
}
// The platforms: nothing stands below them, so they can be drawn before everything else.
constexpr std::string_view kFloorLayer = playground_names::kPlatformLayer;

float Lambert(engine::Vector3 normal) {
  const float facing = engine::Vector3::Dot(normal.normalized(), kLightDirection.normalized());
  return 0.55f + 0.45f * std::max(0.0f, facing);
}

}  // namespace

void WorldPainter::PolygonList::Clear() {
  vertices.clear();
  polygons.clear();
}

void WorldPainter::PolygonList::SortFarFirst() {
  // A whole figure at a time: the shapes are convex, so the visible faces of one
  // figure never cover each other, and the stable sort keeps them in their order.
  std::stable_sort(polygons.begin(), polygons.end(),
                   [](const Polygon& a, const Polygon& b) { return a.depth > b.depth; });
}

std::span<const PaintVertex> WorldPainter::PolygonList::VerticesOf(const Polygon& polygon) const {
  return std::span<const PaintVertex>(vertices).subspan(static_cast<size_t>(polygon.first),
                                                        static_cast<size_t>(polygon.count));
}

PaintPoint WorldPainter::ToPixels(engine::Vector3 viewport) const {
  return {left_ + viewport.x * width_, top_ + (1.0f - viewport.y) * height_};
}

void WorldPainter::ProjectCorners() {
  onScreen_.clear();
  for (const engine::Vector3& corner : corners_) onScreen_.push_back(view_.WorldToViewportPoint(corner));
}

void WorldPainter::AddFace(std::span<const int> corners, engine::Vector3 normal, const engine::Color& color,
                           float depth) {
  engine::Vector3 centre;
  for (int c : corners) centre += corners_[c];
  centre = centre / static_cast<float>(corners.size());
  if (engine::Vector3::Dot(normal, centre - view_.position) >= 0) return;  // facing away
  for (int c : corners) {
    if (onScreen_[c].z <= 0.05f) return;  // behind the camera: skip rather than draw mirrored
  }

  const PaintColor shade = ToPaintColor(color, Lambert(normal));
  std::vector<PaintVertex>& vertices = adding_->vertices;
  const int first = static_cast<int>(vertices.size());
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    for (size_t k : {size_t{0}, i, i + 1}) vertices.push_back({ToPixels(onScreen_[corners[k]]), shade});
  }
  adding_->polygons.push_back({depth, first, static_cast<int>(vertices.size()) - first});
}

float WorldPainter::PixelsPerUnitAt(float depth) const { return engine::PixelsPerUnitAt(view_, height_, depth); }

void WorldPainter::AddBox(const engine::Figure& figure, float depth) {
  const engine::Transform& t = figure.transform();
  if (depth > far_) return;
  const engine::Vector3 h = figure.size * 0.5f;
  // The eight corners, numbered by the signs of their x, y and z (bits 2, 1, 0).
  corners_.clear();
  for (int corner = 0; corner < 8; ++corner) {
    const float sx = corner & 4 ? 1.0f : -1.0f, sy = corner & 2 ? 1.0f : -1.0f, sz = corner & 1 ? 1.0f : -1.0f;
    corners_.push_back(t.TransformPoint(figure.offset + engine::Vector3{sx * h.x, sy * h.y, sz * h.z}));
  }
  ProjectCorners();
  struct Face {
    engine::Vector3 localNormal;
    std::array<int, 4> corners;
  };
  static constexpr Face kFaces[] = {
      {{0, 1, 0}, {2, 3, 7, 6}}, {{0, -1, 0}, {0, 4, 5, 1}}, {{0, 0, -1}, {0, 2, 6, 4}},
      {{0, 0, 1}, {1, 5, 7, 3}}, {{-1, 0, 0}, {0, 1, 3, 2}}, {{1, 0, 0}, {4, 6, 7, 5}},
  };
  const engine::Quaternion rotation = t.rotation();
  for (const Face& face : kFaces) AddFace(face.corners, rotation * face.localNormal, figure.color, depth);
}

void WorldPainter::AddCylinder(const engine::Figure& figure, float depth) {
  const engine::Transform& t = figure.transform();
  if (depth > far_) return;
  const engine::Vector3 h = figure.size * 0.5f;
  // Rim points 0 to kRoundSegments (the last closes the ring) on the bottom, then on the top.
  constexpr int kRim = kRoundSegments + 1;
  corners_.clear();
  for (float y : {-1.0f, 1.0f}) {
    for (int i = 0; i < kRim; ++i) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
      corners_.push_back(
          t.TransformPoint(figure.offset + engine::Vector3{std::cos(a) * h.x, y * h.y, std::sin(a) * h.z}));
    }
  }
  ProjectCorners();
  const engine::Quaternion rotation = t.rotation();
  std::array<int, kRoundSegments> top, bottom;
  for (int i = 0; i < kRoundSegments; ++i) {
    top[i] = kRim + kRoundSegments - 1 - i;
    bottom[i] = i;
    const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kRoundSegments;
    const std::array<int, 4> side{i, kRim + i, kRim + i + 1, i + 1};
    AddFace(side, rotation * engine::Vector3{std::cos(a), 0, std::sin(a)}, figure.color, depth);
  }
  AddFace(top, rotation * engine::Vector3::up(), figure.color, depth);
  AddFace(bottom, rotation * -engine::Vector3::up(), figure.color, depth);
}

void WorldPainter::AddSphere(const engine::Figure& figure, engine::Vector3 v, engine::Vector3 scale) {
  if (v.z <= 0.05f || v.z > far_) return;
  const float radius = 0.5f * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const float pixelRadius = radius * PixelsPerUnitAt(v.z);
  const PaintPoint c = ToPixels(v);

  // A lit disc: brighter towards the light, darker rim.
  std::vector<PaintVertex>& vertices = adding_->vertices;
  const int first = static_cast<int>(vertices.size());
  const PaintColor middle = ToPaintColor(figure.color, 1.05f);
  const int segments = DiscSegments(pixelRadius);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / static_cast<float>(segments);
    const float light0 = 0.75f + 0.2f * (std::cos(a0 + 2.3f));
    const float light1 = 0.75f + 0.2f * (std::cos(a1 + 2.3f));
    vertices.push_back({{c.x - pixelRadius * 0.2f, c.y - pixelRadius * 0.2f}, middle});
    vertices.push_back(
        {{c.x + std::cos(a0) * pixelRadius, c.y + std::sin(a0) * pixelRadius}, ToPaintColor(figure.color, light0)});
    vertices.push_back(
        {{c.x + std::cos(a1) * pixelRadius, c.y + std::sin(a1) * pixelRadius}, ToPaintColor(figure.color, light1)});
  }
  adding_->polygons.push_back({v.z, first, static_cast<int>(vertices.size()) - first});
}

bool WorldPainter::OutOfView(engine::Vector3 v, engine::Vector3 scale) const {
  // A ball round the figure's box: a figure whose ball lies wholly outside the view
  // adds no pixel, only triangles for the rasteriser to clip away.
  const engine::Vector3 reach = scale * 0.5f;
  const float radius = reach.magnitude();
  if (v.z <= radius) return v.z < -radius;  // at or around the camera: leave it to the faces
  const float pixels = radius * PixelsPerUnitAt(v.z);
  const PaintPoint c = ToPixels(v);
  return c.x + pixels < left_ || c.x - pixels > left_ + width_ || c.y + pixels < top_ || c.y - pixels > top_ + height_;
}

void WorldPainter::AddFigure(const engine::Figure& figure) {
  // Its centre on the viewport and its size in the world, worked out once for all.
  const engine::Transform& t = figure.transform();
  const engine::Vector3 centre = view_.WorldToViewportPoint(t.TransformPoint(figure.offset));
  const engine::Vector3 scale = engine::Vector3::Scale(t.lossyScale(), figure.size);
  if (OutOfView(centre, scale)) return;
  switch (figure.shape) {
    case engine::FigureShape::Box:
      AddBox(figure, centre.z);
      break;
    case engine::FigureShape::Sphere:
      AddSphere(figure, centre, scale);
      break;
    case engine::FigureShape::Cylinder:
      AddCylinder(figure, centre.z);
      break;
  }
}

void WorldPainter::AddLabel(const engine::TextMesh& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const std::optional<engine::Rect> box = engine::WorldTextBox(view_, {width_, height_}, text);
  const float depth = view_.WorldToViewportPoint(text.transform().position()).z;
  if (!box || depth > far_) return;
  const PaintRect pixels{left_ + box->x, top_ + height_ - box->yMax(), box->width, box->height};
  labels_.push_back({depth, &text, pixels});
}

void WorldPainter::DrawLabel(const Label& label) {
  const engine::TextMesh& text = *label.text;
  const PaintRect& box = label.box;
  float pixelHeight = box.h;
  if (text.boxWidth > 0) {
    // The largest whole size whose line fits the box.
    const PaintPoint full = surface_.MeasureText(text.text, box.h);
    if (full.x > 0 && full.y > 0) pixelHeight = std::floor(box.h * std::min({1.0f, box.w / full.x, box.h / full.y}));
  }
  const PaintPoint size = surface_.MeasureText(text.text, pixelHeight);
  if (text.boxWidth > 0 && text.plate.a > 0) {
    // Round the text, within the box; it fades with the text.
    const float width = std::min(box.w, size.x + box.h * 0.5f);
    const engine::Color& plate = text.plate;
    surface_.FillRect({box.x + (box.w - width) * 0.5f, box.y, width, box.h},
                      ToPaintColor({plate.r, plate.g, plate.b, plate.a * text.color.a}));
  }
  surface_.DrawText(text.text, pixelHeight, text.color,
                    {box.x + (box.w - size.x) * 0.5f, box.y + (box.h - size.y) * 0.5f});
}

void WorldPainter::DrawFiguresAndLabels(bool steady) {
  if (steady) {
    // One list, in the same order: a surface may keep its picture while it comes the same.
    figuresInOrder_.clear();
    for (const Polygon& polygon : figures_.polygons) {
      const auto vertices = figures_.VerticesOf(polygon);
      figuresInOrder_.insert(figuresInOrder_.end(), vertices.begin(), vertices.end());
    }
    surface_.DrawSteadyTriangles(figuresInOrder_);
  } else {
    for (const Polygon& polygon : figures_.polygons) surface_.DrawTriangles(figures_.VerticesOf(polygon));
  }
  // The world's texts (levels, amounts) are read over everything, never hidden by a
  // figure that stands in front of them.
  for (const Label& label : labels_) DrawLabel(label);
}

void WorldPainter::Collect(engine::World& world, const engine::Camera& camera, const PaintRect& area, bool floorApart) {
  floor_.Clear();
  figures_.Clear();
  labels_.clear();
  view_ = camera.projection();
  far_ = camera.farClipPlane;
  left_ = area.x;
  top_ = area.y;
  width_ = area.w;
  height_ = area.h;
  const engine::LayerMask floorLayers = engine::LayerMask::GetMask({kFloorLayer});
  // The world's lists of figures and of texts on shown objects, in the order a walk
  // over every object would meet them; a camera of a collection slot sees a handful of
  // the thousand objects.
  world.FindObjectsOfType(foundFigures_);
  for (const engine::Figure* figure : foundFigures_) {
    const int layer = figure->gameObject().layer();
    if (!figure->enabled() || !camera.cullingMask.Contains(layer)) continue;
    adding_ = floorApart && floorLayers.Contains(layer) ? &floor_ : &figures_;
    AddFigure(*figure);
  }
  world.FindObjectsOfType(foundTexts_);
  for (const engine::TextMesh* text : foundTexts_) {
    if (!text->enabled() || !camera.cullingMask.Contains(text->gameObject().layer())) continue;
    AddLabel(*text);
  }
}

void WorldPainter::DrawCollected(bool steady) {
  figures_.SortFarFirst();
  std::stable_sort(labels_.begin(), labels_.end(), [](const Label& a, const Label& b) { return a.depth > b.depth; });
  DrawFiguresAndLabels(steady);
}

void WorldPainter::Paint(engine::World& world, PaintColor background) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (camera) {
    const engine::Vector2 size = camera->pixelSize();
    Collect(world, *camera, {0, 0, size.x, size.y}, true);
  } else {
    floor_.Clear();
    figures_.Clear();
    labels_.clear();
  }

  floor_.SortFarFirst();
  floorInOrder_.clear();
  for (const Polygon& polygon : floor_.polygons) {
    const auto vertices = floor_.VerticesOf(polygon);
    floorInOrder_.insert(floorInOrder_.end(), vertices.begin(), vertices.end());
  }
  surface_.DrawBackground(background, floorInOrder_);
  DrawCollected(false);
}

void WorldPainter::PaintThrough(engine::World& world, const engine::Camera& camera, const PaintRect& area) {
  // A small view inside the interface: no background and no cached floor of its own.
  // Its model mostly stands still (a collection slot's), so its figures go as one
  // steady list.
  Collect(world, camera, area, false);
  DrawCollected(true);
}

}  // namespace app
