#include "game/ui/self_destroy.h"

#include "engine/core/world.h"

void SelfDestroy::Start() { world().Destroy(gameObject(), seconds); }
