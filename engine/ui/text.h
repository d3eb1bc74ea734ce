#pragma once
// Text: a label drawn inside its rect. Labels usually sit on buttons, so by default
// they do not catch the pointer.

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/ui/graphic.h"

namespace engine {

// Where the text sits in its rect.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() : Graphic(false) {}

  std::string text;
  int fontSize = 14;  // canvas units
  TextAlignment alignment = TextAlignment::MiddleCenter;
  // A display text's rim and drop shadow (a logo, a hit's number); a clear colour
  // draws none. Widths and offsets are in canvas units, like the font size.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
  Color shadow{0, 0, 0, 0};
  Vector2 shadowOffset;
};

}  // namespace engine
