#pragma once
// Figure: a solid shape the renderer draws for its object (platforms, monster bodies,
// effects). It is placed by the object's transform; `size` is in local units and
// `offset` moves it from the object's origin.

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

enum class FigureShape { Box, Sphere, Cylinder };

class Figure : public Component {
 public:
  FigureShape shape = FigureShape::Box;
  Color color;
  Vector3 size = Vector3::one();
  Vector3 offset;
};

}  // namespace engine
