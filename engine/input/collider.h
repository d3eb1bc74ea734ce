#pragma once
// BoxCollider: a box that ray casts can hit. `center` and `size` are in the object's
// local space, so the box follows the object's position, rotation and scale (with a
// parent's scale) as an oriented box. A disabled collider, or one on a hidden object,
// is not hit.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center = Vector3::zero();
  Vector3 size = Vector3::one();
};

}  // namespace engine
