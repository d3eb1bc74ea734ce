#pragma once
// Popups as the screens lay them out: centred over a dimmed screen that catches every
// press, with buttons at least 64 screen pixels high (128 canvas units at the 1080 x
// 1920 reference) that darken while pressed and click when released.

#include <functional>
#include <string>

#include "content/interface_builder.h"
#include "engine/base/color.h"
#include "engine/fwd.h"

namespace content {

inline constexpr float kPopupButtonHeight = 160;

struct Popup {
  engine::GameObject& canvas;  // hide and show this
  engine::GameObject& panel;   // lay the content out on this
  engine::AudioSource& clickSound;
};

Popup AddPopup(engine::World& world, const std::string& name, int sortingOrder, engine::Vector2 panelSize);

// A button with a centred label; its click plays the popup's click sound (while sound is
// on) and then runs `onClick`.
engine::Button& AddPopupButton(engine::World& world, const Popup& popup, engine::GameObject& parent,
                               const std::string& name, const Placement& placement, const std::string& label,
                               engine::Color color, std::function<void()> onClick);

}  // namespace content
