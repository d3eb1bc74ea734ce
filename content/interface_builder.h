#pragma once
// Small helpers for laying out interface objects in canvas units (1080 x 1920 reference).

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/fwd.h"
#include "engine/ui/text.h"

namespace content {

struct Placement {
  engine::Vector2 anchor{0.5f, 0.5f};  // point of the parent the rect hangs on
  engine::Vector2 position;            // of the pivot from the anchor
  engine::Vector2 size{100, 100};
};

engine::GameObject& AddCanvas(engine::World& world, const std::string& name, int sortingOrder);
engine::GameObject& AddRect(engine::World& world, engine::GameObject& parent, const std::string& name,
                            const Placement& placement);
// Makes a rect cover the whole of its parent's.
void StretchToParent(engine::GameObject& object);

engine::Image& AddImage(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, engine::Color color);
engine::Text& AddText(engine::World& world, engine::GameObject& parent, const std::string& name,
                      const Placement& placement, const std::string& text, int fontSize,
                      engine::Color color = {1, 1, 1, 1},
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);

}  // namespace content
