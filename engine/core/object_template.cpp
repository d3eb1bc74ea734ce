/*
 * Wraps a template's factory in one that builds the tree, then sets the root's world rotation, and
 * records that same rotation beside it.
 */
#include "engine/core/object_template.h"

#include <utility>

#include "engine/core/game_object.h"

namespace engine {

ObjectTemplate Turned(ObjectTemplate base, Quaternion rotation) {
  auto build = [inner = std::move(base.build), rotation](World& world) -> GameObject& {
    GameObject& root = inner(world);
    root.transform().SetRotation(rotation);
    return root;
  };
  return {std::move(build), rotation};
}

}  // namespace engine
