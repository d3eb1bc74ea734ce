#pragma once
// Short-lived effect templates: each is a figure that removes itself.

#include "engine/base/color.h"
#include "engine/core/object_template.h"

namespace content {

engine::ObjectTemplate BurstEffect(const char* name, engine::Color color, float size, float seconds);

// The effects of the playground.
engine::ObjectTemplate MergeEffect();
engine::ObjectTemplate SmokeEffect();
engine::ObjectTemplate UpgradeEffect();
engine::ObjectTemplate SpawnEffect();

}  // namespace content
