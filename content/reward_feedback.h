#pragma once
// How a reward is seen: the amount rising where a reward display shows it, named as
// gold; the coins it sends to the gold counter; the message naming a wheel prize.

#include "engine/base/math.h"
#include "engine/core/object_template.h"
#include "engine/fwd.h"

namespace content {

// The rising amount of a reward display, "gold" under it; readable for over a second
// and gone before the amount is credited.
engine::ObjectTemplate FloatingRewardText();

// A few coins that leave `from` (canvas units from the screen's centre) one after
// another and land on `counter` before a display credits the amount.
engine::ObjectTemplate RewardCoins(engine::Vector2 from, engine::RectTransform& counter);

// A short message on a badge of `size` at `at` (from its parent's centre): pops in,
// stays readable for two seconds, then fades.
engine::ObjectTemplate PrizeMessage(engine::Vector2 at, engine::Vector2 size, int fontSize);

}  // namespace content
