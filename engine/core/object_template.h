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
  // The root's own rotation, which an instance placed by position alone takes, and
  // which others may copy without building the template.
  Quaternion rotation = Quaternion::identity();

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
