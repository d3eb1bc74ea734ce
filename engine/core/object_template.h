#pragma once
// An object template is a factory that builds a fresh object tree; World::Instantiate
// runs it and then wakes what it built, so the factory can set every field first.

#include <functional>

#include "engine/base/math.h"

namespace engine {

class GameObject;
class World;

struct ObjectTemplate {
  std::function<GameObject&(World&)> build;
  // The rotation the factory gives the root, so that others can copy it without
  // building the template. Turned() keeps the two in step.
  Quaternion rotation = Quaternion::identity();

  explicit operator bool() const { return static_cast<bool>(build); }
};

// `base` with its root built turned to `rotation`.
ObjectTemplate Turned(ObjectTemplate base, Quaternion rotation);

}  // namespace engine
