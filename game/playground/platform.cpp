/*
 * Finds a platform by searching the tagged objects anew on each call, passing over those without a
 * Platform component.
 */
#include "game/playground/platform.h"

#include "game/core/playground_names.h"

engine::GameObject* FindPlatform(const engine::World& world, int index) {
  for (engine::GameObject* object : world.FindGameObjectsWithTag(playground_names::kPlatformTag)) {
    const Platform* platform = object->GetComponent<Platform>();
    if (platform && platform->index == index) return object;
  }
  return nullptr;
}
