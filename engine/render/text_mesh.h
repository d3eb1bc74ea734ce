#pragma once
// TextMesh: a line of text placed in the 3D world (floating numbers over the field),
// drawn by the renderer at its object's position and rotation. The engine only holds
// what to draw.

#include <string>

#include "engine/base/color.h"
#include "engine/core/component.h"

namespace engine {

class TextMesh : public Component {
 public:
  std::string text;
  Color color;
  float characterSize = 1;  // world units per character cell
};

}  // namespace engine
