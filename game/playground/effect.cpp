#include "game/playground/effect.h"


void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect,
                engine::Vector3 position) {
  if (effect) world.Instantiate(effect, position);
}
