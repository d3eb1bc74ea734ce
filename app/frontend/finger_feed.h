#pragma once
// One finger's event fed to the engine's input, the same from every front end: the
// touch list gets the finger's phase and position, and the primary pointer follows the
// finger that pressed it first (a second finger's press starts nothing while it holds).

#include <cstdint>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace app {

// `position` is in screen pixels, origin bottom-left. A cancelled touch releases the
// pointer where it is, so no later press is locked out.
void FeedFinger(engine::Input& input, std::int64_t finger, engine::Vector2 position, engine::TouchPhase phase);

}  // namespace app
