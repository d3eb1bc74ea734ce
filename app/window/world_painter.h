#pragma once
// Draws the 3D world through a camera's projection: figures as shaded polygons and
// world texts, far things first, of the layers the camera draws. The main camera draws
// onto the whole window; a camera with a target texture draws where an interface image
// shows that texture.

#include <SDL.h>

#include <vector>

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
  WorldPainter(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}

  // Through the main camera, onto the whole window.
  void Paint(engine::World& world);
  // Through `camera`, onto `area` of the window (pixels, y down).
  void PaintThrough(engine::World& world, const engine::Camera& camera, const SDL_FRect& area);

 private:
  struct Polygon {
    float depth;
    std::vector<SDL_Vertex> vertices;  // a triangle list
  };
  struct Label {
    float depth;
    const engine::TextMesh* text;
    SDL_FPoint at;
    float pixelHeight;
  };

  SDL_FPoint ToPixels(engine::Vector3 viewport) const;
  void AddBox(const engine::Figure& figure);
  void AddSphere(const engine::Figure& figure);
  void AddCylinder(const engine::Figure& figure);
  float DepthOf(const engine::Figure& figure) const;
  // How many pixels one world unit spans at this depth in front of the camera.
  float PixelsPerUnitAt(float depth) const;
  void AddFace(const std::vector<engine::Vector3>& corners, engine::Vector3 normal,
               const engine::Color& color, float depth);
  void AddLabel(const engine::TextMesh& text);

  SDL_Renderer* renderer_;
  TextCache& texts_;
  engine::CameraProjection view_;
  float left_ = 0, top_ = 0;
  float width_ = 1, height_ = 1;
  std::vector<Polygon> polygons_;
  std::vector<Label> labels_;
};

}  // namespace app
