#include "game/playground/effect.h"

#include "engine/game_object.h"

void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect,
                engine::Vector3 position) {
  if (!effect) return;
  // Built by hand rather than through Instantiate, which would also set a rotation.
  world.BeginBuild();
  effect.build(world).transform().SetPosition(position);
  world.EndBuild();
}
