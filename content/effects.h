#pragma once
// Short-lived effect templates: each is a figure that removes itself.

#include "engine/base/color.h"
#include "engine/core/object_template.h"
#include "game/playground/merge_feedback.h"

namespace content {

engine::ObjectTemplate BurstEffect(const char* name, engine::Color color, float size, float seconds);

// The effects of the playground. A merge bursts into sparks round a flash.
engine::ObjectTemplate MergeEffect();
engine::ObjectTemplate SmokeEffect();
engine::ObjectTemplate UpgradeEffect();
engine::ObjectTemplate SpawnEffect();
// The particles of an upgrade control: sparks turning round a glow, on the layer the
// interface's own cameras draw, a little ahead of where they are put (on the camera
// that draws them, along the world's forward axis). They fly out as they turn.
engine::ObjectTemplate UpgradeSparks();

// The bonus text, bounce and sound pitch of every merge on the field.
MergeFeedback FieldMergeFeedback();

}  // namespace content
