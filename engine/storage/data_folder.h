#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where the app keeps saves and settings, by the name it gave (Application):
// $XDG_DATA_HOME/NAME, else $HOME/.local/share/NAME, else ./NAME-data. A relative
// XDG_DATA_HOME is ignored, as the XDG base directory rules ask. Throws
// std::logic_error while the app has given no name.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its parents if needed; false (with `error`) when it
// can't be made or something that isn't a folder is in the way.
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace engine
