/*
 * Books the object's destruction and, for a positive `hiddenFor`, an earlier hiding at Start, so
 * later changes to either field have no effect.
 */
#include "game/ui/self_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {
constexpr const char* kHide = "Hide";
}

void SelfDestroy::Start() {
  world().Destroy(gameObject(), seconds + hiddenFor);
  if (hiddenFor <= 0) return;
  DefineOperation(kHide, [this] { gameObject().SetActive(false); });
  Invoke(kHide, seconds);
}
