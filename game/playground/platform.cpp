#include "game/playground/platform.h"

engine::GameObject* FindPlatform(const engine::World& world, int index) {
  for (engine::GameObject* object : world.FindGameObjectsWithTag("Platform")) {
    const Platform* platform = object->GetComponent<Platform>();
    if (platform && platform->index == index) return object;
  }
  return nullptr;
}
