#pragma once
// Numbers under stored-settings keys of their own, read as HeldInRange holds them.

#include <string_view>

#include "engine/fwd.h"
#include "game/core/playable_range.h"

// The int stored under `key`, held to `range`; an absent key reads as `fallback`. A value
// outside the range is stored back as held, and one stored as another type is moved, as
// it was, to "<key>.unreadable-<local time>" and reads as `fallback`: either is logged
// once, not at every read.
int ReadStoredInt(engine::World& world, std::string_view key, PlayableRange<int> range, int fallback = 0);

// As ReadStoredInt, for a float.
float ReadStoredFloat(engine::World& world, std::string_view key, PlayableRange<float> range, float fallback = 0);
