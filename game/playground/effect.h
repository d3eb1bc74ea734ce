#pragma once

#include "engine/base/math.h"
#include "engine/core/object_template.h"
#include "engine/core/world.h"

// Creates a one-off effect (a puff, a sparkle) at `position`, keeping the rotation its
// template gives it, or with the one given. An empty template shows nothing: effects are optional
// scene content.
void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect, engine::Vector3 position);
void ShowEffect(engine::World& world, const engine::ObjectTemplate& effect, engine::Vector3 position,
                engine::Quaternion rotation);
