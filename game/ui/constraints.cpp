/*
 * Both components write world positions; the centring one copies just the parent's x and leaves an
 * object without a parent alone.
 */
#include "game/ui/constraints.h"

#include "engine/core/game_object.h"

void Constraint::Update() { transform().SetPosition({0, 0, 0}); }

void CóntraintCenter::Update() {
  const engine::GameObject* parent = gameObject().parent();
  if (!parent) return;
  engine::Vector3 position = transform().position();
  position.x = parent->transform().position().x;
  transform().SetPosition(position);
}
