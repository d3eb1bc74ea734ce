#pragma once
// Paints one frame of a world into memory with SDL's software renderer: no window
// and no display needed (screenshots, visual tests).

#include <filesystem>
#include <optional>
#include <string>

#include "app/window/png_writer.h"
#include "engine/fwd.h"

namespace app {

// The frame at the world's screen size; nothing (with `error`) if SDL could not draw.
std::optional<RgbaImage> RenderOffscreen(engine::World& world, const std::filesystem::path& fontFile,
                                         std::string* error);

}  // namespace app
