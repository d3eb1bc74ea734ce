#pragma once
// Buttons of the front end's screens: a coloured face with a centred label, at least
// 64 screen pixels high, that shrinks while pressed and clicks when released.

#include <functional>
#include <string>

#include "content/interface_builder.h"
#include "engine/base/color.h"
#include "engine/fwd.h"

namespace content {

// 64 pixels on the 540 x 960 reference screen, in canvas units, with room to spare.
inline constexpr float kMenuButtonHeight = 150;

engine::Button& AddMenuButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const Placement& placement, const std::string& label, engine::Color color,
                              std::function<void()> onClick, int fontSize = 56);

// The pressed look and the tap sound of a button made by hand.
void AddPressLook(engine::World& world, engine::Button& button);

// A full-screen dim that also keeps presses off whatever lies below.
engine::GameObject& AddDim(engine::World& world, engine::GameObject& parent, const std::string& name);

}  // namespace content
