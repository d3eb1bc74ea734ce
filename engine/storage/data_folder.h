#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps saves and settings: $XDG_DATA_HOME/murkle-arena, else
// $HOME/.local/share/murkle-arena, else ./murkle-arena-data. A relative
// XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its parents if needed; false (with `error`) when it
// can't be made or something that isn't a folder is in the way.
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
