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
// The particles of an upgrade control: sparks turning round a glow, on the layer the
// interface's own cameras draw, a little ahead of where they are put (on the camera
// that draws them, along the world's forward axis).
engine::ObjectTemplate UpgradeSparks();

}  // namespace content
