/*
 * Scales each turn by the game clock's frame time, so frame rate does not change the pace.
 */
#include "game/ui/spin.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

void Spin::Update() { transform().Rotate({0, 0, speed * world().clock().deltaTime()}); }

void SpinY::Update() { transform().Rotate({0, speed * world().clock().deltaTime(), 0}); }
