#pragma once
// Text: a label drawn inside its rect. Labels usually sit on buttons, so by default
// they do not catch the pointer.

#include <string>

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
};

}  // namespace engine
