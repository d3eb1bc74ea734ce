/*
 * Creates one coloured shape as a child object of the parent, placed at a local position, and
 * returns the object so that a caller can add to it.
 */
#include "content/figure_piece.h"

namespace content {

engine::GameObject& AddFigure(engine::World& world, engine::GameObject& parent, const char* name,
                              engine::FigureShape shape, engine::Color color, engine::Vector3 size,
                              engine::Vector3 at) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  object.transform().SetLocalPosition(at);
  auto& figure = object.AddComponent<engine::Figure>();
  figure.shape = shape;
  figure.color = color;
  figure.size = size;
  return object;
}

}  // namespace content
