/*
 * Schedules the removal once, at start, so no per-frame timer is needed.
 */
#include "game/battle/flame.h"

#include "engine/core/world.h"

void Flame::Start() { world().Destroy(gameObject(), kLifeSeconds); }
