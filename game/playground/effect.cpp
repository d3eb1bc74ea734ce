#include "game/playground/effect.h"

void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect,
                engine::Vector3 position) {
  ShowEffect(world, effect, position, effect.rotation);
}

void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect,
                engine::Vector3 position, engine::Quaternion rotation) {
  if (effect) world.Instantiate(effect, position, rotation);
}
