#pragma once
// An object template is a factory that builds a fresh object tree; World::Instantiate
// runs it and then wakes what it built, so the factory can set every field first.

#include <functional>

namespace engine {

class GameObject;
class World;

struct ObjectTemplate {
  std::function<GameObject&(World&)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
