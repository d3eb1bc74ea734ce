#pragma once
// The window front end: the game in an SDL window with real time, mouse, touch,
// keyboard and sound; or, with --screenshot, one offscreen frame written as a PNG.

#include "app/app_options.h"
#include "engine/fwd.h"

namespace app {

// Exits non-zero, with a word on what to use instead, when there is no display.
int RunWindow(const AppOptions& options);
int RunScreenshot(const AppOptions& options);

// Plays the fixed 1/60 s clock for `seconds` of game time before a screenshot, and on
// (for at most 10 s) until a scene with a camera has had its first frame, so that even
// a screenshot after 0 s shows the first scene the player sees, not an empty start.
void PlayForScreenshot(engine::World& world, float seconds);

}  // namespace app
