#pragma once
// Sprite: the name of a picture the renderer owns. The engine never loads pixels; an
// image without a sprite is drawn as a plain rectangle of its colour.

#include <string>

namespace engine {

struct Sprite {
  std::string name;

  bool empty() const { return name.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
