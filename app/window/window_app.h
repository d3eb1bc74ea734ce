#pragma once
// The window front end: the game in an SDL window with real time, mouse, touch,
// keyboard and sound; or, with --screenshot, one offscreen frame written as a PNG.

#include "app/app_options.h"

namespace app {

int RunWindow(const AppOptions& options);
int RunScreenshot(const AppOptions& options);

}  // namespace app
