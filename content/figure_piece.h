#pragma once
// One coloured shape of a built-up model or set, placed under `parent`.

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/figure.h"

namespace content {

engine::GameObject& AddFigure(engine::World& world, engine::GameObject& parent, const char* name,
                              engine::FigureShape shape, engine::Color color, engine::Vector3 size, engine::Vector3 at);

}  // namespace content
