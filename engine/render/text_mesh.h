#pragma once
// TextMesh: a line of text placed in the 3D world (floating numbers over the field),
// drawn by the renderer at its object's position, facing the camera. The engine only
// holds what to draw.
//
// A text with a box width is drawn inside its box: `boxWidth` by `characterSize` world
// units centred on its object, the largest text that fits, over an optional plate. The
// box is what layouts and checks of the screen measure (see world_text_box.h).

#include <string>

#include "engine/base/color.h"
#include "engine/core/component.h"

namespace engine {

class TextMesh : public Component {
 public:
  std::string text;
  Color color;
  float characterSize = 1;  // world units per character cell: the line's height
  float boxWidth = 0;       // world units; 0: the text alone decides its width
  Color plate{0, 0, 0, 0};  // filled behind the box; fully transparent: none
};

}  // namespace engine
