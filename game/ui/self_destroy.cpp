#include "game/ui/self_destroy.h"

#include "engine/world.h"

void SelfDestroy::Start() { world().Destroy(gameObject(), seconds); }
