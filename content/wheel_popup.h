#pragma once
// The fortune wheel popup ("FortuneWheel"): the wheel of sectors from
// content/data/wheel_sectors.tsv with its pointer, the free and the video spin
// buttons and the back button; hidden until the HUD's wheel button opens it.

#include "engine/fwd.h"

namespace content {

// Returns the popup's canvas (hide and show this).
engine::GameObject& BuildWheelPopup(engine::World& world);

}  // namespace content
