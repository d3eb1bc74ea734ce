/*
 * Draws the world's figures and text labels without a depth buffer, by sorting them and painting
 * the far ones first. PaintThrough stores the camera's projection and the pixel area, which the
 * Add methods and ToPixels read, so these work only after it has set them. The Add methods turn
 * each component into shaded triangles or a label with a depth, and draw nothing themselves.
 * PaintThrough then sorts both lists and draws them interleaved.
 */
#include "app/window/world_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/text_cache.h"
#include "engine/render/figure.h"
#include "engine/render/text_mesh.h"
#include "engine/core/world.h"

namespace app {

namespace {

constexpr engine::Vector3 kLightDirection{-0.35f, 0.85f, -0.4f};  // towards the light
constexpr int kRoundSegments = 24;

// Brightness scales the colour but not its alpha. A channel of 0.8 at brightness 0.55 becomes 112,
// and products above 1 stop at 255.
SDL_Color Shade(const engine::Color& color, float brightness) {
  auto channel = [brightness](float c) {
    return static_cast<Uint8>(std::clamp(c * brightness, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return {channel(color.r), channel(color.g), channel(color.b),
          static_cast<Uint8>(std::clamp(color.a, 0.0f, 1.0f) * 255.0f + 0.5f)};
}

// Ranges from 0.55 for faces turned away from the light to 1 for those facing it squarely; at 60
// degrees it is 0.775.
float Lambert(engine::Vector3 normal) {
  const float facing = engine::Vector3::Dot(normal.normalized(), kLightDirection.normalized());
  return 0.55f + 0.45f * std::max(0.0f, facing);
}

}  // namespace

// Viewport y runs upwards from 0 to 1 and pixels run downwards, hence the flip: in an 800 by 600
// area at the origin, (0.25, 0.75) lands on (200, 150).
SDL_FPoint WorldPainter::ToPixels(engine::Vector3 viewport) const {
  return {left_ + viewport.x * width_, top_ + (1.0f - viewport.y) * height_};
}

// Expects the corners of a convex face in order around its edge, and a normal pointing out of the
// figure. `depth` is the whole figure's, not the face's, so that sorting keeps a figure's faces
// together.
void WorldPainter::AddFace(const std::vector<engine::Vector3>& corners, engine::Vector3 normal,
                           const engine::Color& color, float depth) {
  engine::Vector3 centre;
  for (const auto& c : corners) centre += c;
  centre = centre / static_cast<float>(corners.size());
  // The test uses the ray from the camera to the face rather than the view direction, since under
  // perspective a face off to the side can be visible even when it is edge-on to that direction.
  if (engine::Vector3::Dot(normal, centre - view_.position) >= 0) return;  // facing away

  std::vector<engine::Vector3> onScreen;
  for (const auto& c : corners) {
    const engine::Vector3 v = view_.WorldToViewportPoint(c);
    if (v.z <= 0.05f) return;  // behind the camera: skip rather than draw mirrored
    onScreen.push_back(v);
  }
  Polygon polygon{depth, {}};
  const SDL_Color shade = Shade(color, Lambert(normal));
  // Splits the face into a fan around its first corner: four corners give the triangles 0, 1, 2
  // and 0, 2, 3.
  for (size_t i = 1; i + 1 < onScreen.size(); ++i) {
    for (size_t k : {size_t{0}, i, i + 1}) {
      polygon.vertices.push_back({ToPixels(onScreen[k]), shade, {0, 0}});
    }
  }
  polygons_.push_back(std::move(polygon));
}

// Half the height spans depth times the tangent of half the field of view. With 60 degrees, a
// height of 600 and a depth of 10, a unit is about 52 pixels. `depth` must be above zero, which
// callers ensure by their 0.05 limit.
float WorldPainter::PixelsPerUnitAt(float depth) const {
  const float halfFov = view_.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
  return height_ * 0.5f / (depth * std::tan(halfFov));
}

float WorldPainter::DepthOf(const engine::Figure& figure) const {
  return view_.WorldToViewportPoint(figure.transform().TransformPoint(figure.offset)).z;
}

void WorldPainter::AddBox(const engine::Figure& figure) {
  const engine::Transform& t = figure.transform();
  const float depth = DepthOf(figure);
  const engine::Vector3 h = figure.size * 0.5f;
  // Signs pick a corner around the offset: for a size of (2, 4, 2), the signs (-1, 1, -1) give the
  // offset plus (-1, 2, -1), before the transform is applied.
  auto corner = [&](float sx, float sy, float sz) {
    return t.TransformPoint(figure.offset + engine::Vector3{sx * h.x, sy * h.y, sz * h.z});
  };
  struct Face {
    engine::Vector3 localNormal;
    float corners[4][3];
  };
  // Each row walks around its face's edge, as the fan in AddFace needs; a crossed order would
  // leave part of the square unfilled. Culling goes by the normal, not by the winding.
  static constexpr Face kFaces[] = {
      {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
      {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
      {{0, 0, -1}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
      {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
      {{-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
      {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
  };
  for (const Face& face : kFaces) {
    std::vector<engine::Vector3> corners;
    for (const auto& c : face.corners) corners.push_back(corner(c[0], c[1], c[2]));
    AddFace(corners, t.rotation() * face.localNormal, figure.color, depth);
  }
}

void WorldPainter::AddCylinder(const engine::Figure& figure) {
  const engine::Transform& t = figure.transform();
  const float depth = DepthOf(figure);
  const engine::Vector3 h = figure.size * 0.5f;
  auto rim = [&](int i, float y) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
    return t.TransformPoint(figure.offset + engine::Vector3{std::cos(a) * h.x, y * h.y, std::sin(a) * h.z});
  };
  std::vector<engine::Vector3> top, bottom;
  for (int i = 0; i < kRoundSegments; ++i) {
    top.push_back(rim(kRoundSegments - 1 - i, 1));
    bottom.push_back(rim(i, -1));
    // Each side is one flat face, so its normal is taken at the middle of its arc: 7.5 degrees for
    // the first of 24.
    const float a = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kRoundSegments;
    AddFace({rim(i, -1), rim(i, 1), rim(i + 1, 1), rim(i + 1, -1)},
            t.rotation() * engine::Vector3{std::cos(a), 0, std::sin(a)}, figure.color, depth);
  }
  AddFace(top, t.rotation() * engine::Vector3::up(), figure.color, depth);
  AddFace(bottom, t.rotation() * -engine::Vector3::up(), figure.color, depth);
}

void WorldPainter::AddSphere(const engine::Figure& figure) {
  const engine::Transform& t = figure.transform();
  const engine::Vector3 centre = t.TransformPoint(figure.offset);
  const engine::Vector3 v = view_.WorldToViewportPoint(centre);
  if (v.z <= 0.05f) return;
  const engine::Vector3 scale = engine::Vector3::Scale(t.lossyScale(), figure.size);
  // A sphere is always drawn as a circle, sized by its largest extent: sizes of 1, 2 and 1 at
  // scale 1 give a radius of 1.
  const float radius = 0.5f * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const float pixelRadius = radius * PixelsPerUnitAt(v.z);
  const SDL_FPoint c = ToPixels(v);

  // A lit disc: brighter towards the light, darker rim.
  Polygon polygon{v.z, {}};
  const SDL_Color middle = Shade(figure.color, 1.05f);
  for (int i = 0; i < kRoundSegments; ++i) {
    const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
    const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kRoundSegments;
    // Rim brightness runs from 0.55 to 0.95 and peaks at the upper left, the side the bright
    // middle is shifted to. This is fixed on the screen and does not follow kLightDirection when
    // the camera turns.
    const float light0 = 0.75f + 0.2f * (std::cos(a0 + 2.3f));
    const float light1 = 0.75f + 0.2f * (std::cos(a1 + 2.3f));
    polygon.vertices.push_back({{c.x - pixelRadius * 0.2f, c.y - pixelRadius * 0.2f}, middle, {0, 0}});
    polygon.vertices.push_back({{c.x + std::cos(a0) * pixelRadius, c.y + std::sin(a0) * pixelRadius},
                                Shade(figure.color, light0), {0, 0}});
    polygon.vertices.push_back({{c.x + std::cos(a1) * pixelRadius, c.y + std::sin(a1) * pixelRadius},
                                Shade(figure.color, light1), {0, 0}});
  }
  polygons_.push_back(std::move(polygon));
}

void WorldPainter::AddLabel(const engine::TextMesh& text) {
  if (text.text.empty() || text.color.a <= 0) return;
  const engine::Vector3 v = view_.WorldToViewportPoint(text.transform().position());
  if (v.z <= 0.05f) return;
  const float worldHeight = text.characterSize * text.transform().lossyScale().y;
  const float pixelHeight = worldHeight * PixelsPerUnitAt(v.z);
  // The label keeps a pointer to the component, so it is good only while that lives; PaintThrough
  // clears the list before filling it again.
  labels_.push_back({v.z, &text, ToPixels(v), pixelHeight});
}

void WorldPainter::Paint(engine::World& world) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return;
  const engine::Vector2 size = camera->pixelSize();
  PaintThrough(world, *camera, {0, 0, size.x, size.y});
}

void WorldPainter::PaintThrough(engine::World& world, const engine::Camera& camera, const SDL_FRect& area) {
  view_ = camera.projection();
  left_ = area.x;
  top_ = area.y;
  width_ = area.w;
  height_ = area.h;
  polygons_.clear();
  labels_.clear();

  for (const auto& object : world.objects()) {
    if (!object->activeInHierarchy() || !camera.cullingMask.Contains(object->layer())) continue;
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      if (const auto* figure = dynamic_cast<const engine::Figure*>(component.get())) {
        switch (figure->shape) {
          case engine::FigureShape::Box: AddBox(*figure); break;
          case engine::FigureShape::Sphere: AddSphere(*figure); break;
          case engine::FigureShape::Cylinder: AddCylinder(*figure); break;
        }
      } else if (const auto* text = dynamic_cast<const engine::TextMesh*>(component.get())) {
        AddLabel(*text);
      }
    }
  }

  // Far first, a whole figure at a time: the shapes are convex, so the visible faces of
  // one figure never cover each other. Labels go over the figures at their depth.
  std::stable_sort(polygons_.begin(), polygons_.end(),
                   [](const Polygon& a, const Polygon& b) { return a.depth > b.depth; });
  std::stable_sort(labels_.begin(), labels_.end(),
                   [](const Label& a, const Label& b) { return a.depth > b.depth; });
  // Geometry without a texture takes the renderer's draw blend mode, so translucent figures depend
  // on this call.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  size_t nextLabel = 0;
  // Moves on through the sorted labels, each drawn once. The comparison is strict, so a label at a
  // figure's own depth waits until that figure is drawn: with figures at 9 and 5 and labels at 7
  // and 5, the order is figure 9, label 7, figure 5, label 5.
  auto drawLabelsFartherThan = [&](float depth) {
    for (; nextLabel < labels_.size() && labels_[nextLabel].depth > depth; ++nextLabel) {
      const Label& label = labels_[nextLabel];
      texts_.DrawCentred(label.text->text, label.pixelHeight, label.text->color, label.at);
    }
  };
  for (const Polygon& polygon : polygons_) {
    drawLabelsFartherThan(polygon.depth);
    SDL_RenderGeometry(renderer_, nullptr, polygon.vertices.data(),
                       static_cast<int>(polygon.vertices.size()), nullptr, 0);
  }
  // Labels have depths above 0.05, so -1 releases those still waiting.
  drawLabelsFartherThan(-1);
}

}  // namespace app
