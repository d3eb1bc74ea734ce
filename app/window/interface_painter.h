#pragma once
// Draws the interface over the world: every graphic of every canvas in draw order,
// images as rectangles with their fill (bars and dials), texts with the font.

#include <SDL.h>

namespace engine {
class Image;
class Text;
class World;
struct Rect;
}  // namespace engine

namespace app {

class TextCache;

class InterfacePainter {
 public:
  InterfacePainter(SDL_Renderer* renderer, TextCache& texts) : renderer_(renderer), texts_(texts) {}

  void Paint(engine::World& world);

 private:
  SDL_FRect ToSdl(const engine::Rect& rect) const;
  void PaintImage(const engine::Image& image, const engine::Rect& rect, bool pressed);
  void PaintText(const engine::Text& text, const engine::Rect& rect, float unit);

  SDL_Renderer* renderer_;
  TextCache& texts_;
  float screenHeight_ = 0;
};

}  // namespace app
