/*
 * Spawns an effect from its template; both overloads test the template first, so callers need no
 * check of their own.
 */
#include "game/playground/effect.h"

void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect, engine::Vector3 position) {
  if (effect) world.Instantiate(effect, position);
}

void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect, engine::Vector3 position,
                engine::Quaternion rotation) {
  if (effect) world.Instantiate(effect, position, rotation);
}
