#pragma once

#include <filesystem>

namespace app {

class Driver;

// "screenshot FILE": the current frame, painted offscreen with `fontFile`, as a PNG.
void RegisterScreenshotCommand(Driver& driver, std::filesystem::path fontFile);

}  // namespace app
