#pragma once
// The game's widget kit: the engine's interface kit in the game's style, with the tap
// sound and the pressed look every control of the game has. Every screen builds its
// buttons, panels, labels, badges and popups from here, in the roles of the style
// table.

#include <functional>
#include <string>

#include "content/style_table.h"
#include "engine/base/color.h"
#include "engine/fwd.h"
#include "engine/ui/interface_builder.h"

namespace content {

using engine::AddCanvas;
using engine::AddImage;
using engine::AddRect;
using engine::AddText;
using engine::ButtonSpec;
using engine::Placement;
using engine::StretchToParent;

// A button's look for a face colour of the style table.
engine::ButtonLook Look(engine::Color face, int fontSize = font::kButton, engine::Color label = kText);

// A kit button (at least 64 pixels high at 540 x 960) that shrinks while pressed and
// plays the tap sound before `spec.onClick`. The sound comes from `sharedClick` when
// given (a popup's own source), else from a source of the button's own.
engine::Button& AddButton(engine::World& world, engine::GameObject& parent, ButtonSpec spec,
                          engine::AudioSource* sharedClick = nullptr);

// The tap sound of a button built by hand: a source on the button, played on click.
void AddClickSound(engine::World& world, engine::GameObject& buttonObject);
// Plays a control's sound while sound is on: in the playground the game values decide,
// elsewhere (the hub, the side modes) the stored setting does.
void PlayClick(engine::World& world, engine::AudioSource* source);

// A panel in a role of the style table (kPopup, kPanel, kCard...).
engine::Image& AddPanel(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, engine::Color color = kPopup);

// A small round-cornered count or marker on a control: a coloured tag with a text.
engine::Image& AddBadge(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Placement& placement, const std::string& text, engine::Color color = kAlert);

// The panel pops in each time it is shown.
void AddPopIn(engine::GameObject& panel);
// Hidden by the game's rules, the panel is gone at once for the game and the pointer,
// and its picture shrinks and fades away over the popups' closing time.
void AddAfterimage(engine::GameObject& panel);

// A full-screen dim that also keeps presses off whatever lies below.
engine::GameObject& AddDim(engine::World& world, engine::GameObject& parent, const std::string& name);

// A black cover over the whole of `parent` that fades out each time it is shown.
engine::Image& AddScreenFade(engine::World& world, engine::GameObject& parent, const std::string& name);
// The fade of a scene coming in, on a canvas above everything.
void AddSceneFade(engine::World& world);

// A popup on a canvas of its own: a dim over the whole screen that catches every press,
// and a centred panel that pops in and shrinks away; its buttons share the canvas's tap
// sound.
struct Popup {
  engine::GameObject& canvas;  // hide and show this
  engine::GameObject& panel;   // lay the content out on this
  engine::AudioSource& clickSound;
};
Popup AddPopup(engine::World& world, const std::string& name, int sortingOrder, engine::Vector2 panelSize);
// A button on the popup, with the popup's tap sound.
engine::Button& AddPopupButton(engine::World& world, const Popup& popup, engine::GameObject& parent, ButtonSpec spec);

}  // namespace content
