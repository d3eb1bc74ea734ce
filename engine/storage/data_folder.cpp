/*
 * Picks the app's data folder from the environment and creates folders on request; picking doesn't
 * touch the disk, so the folder it names may not exist yet.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/base/application.h"

namespace engine {
namespace {

// Unset and empty mean the same: not given.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  const std::string& name = Application::info().name;
  // A nameless folder would be the data home itself, shared with every other program.
  if (name.empty()) throw std::logic_error("the app has not given its name for its data folder");
  // An unset variable comes back as an empty path, which isn't absolute, so it falls through to
  // HOME just as a relative one does.
  if (const auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) {
    return xdg / name;
  }
  if (const auto home = FromEnvironment("HOME"); !home.empty()) {
    return home / ".local" / "share" / name;
  }
  return std::filesystem::path(".") / (name + "-data");
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code code;
  // The return value is ignored because it is also false for a folder that already existed; the
  // error code and is_directory decide instead.
  std::filesystem::create_directories(folder, code);
  if (!code && std::filesystem::is_directory(folder, code)) return true;
  if (error != nullptr) {
    *error = "cannot make folder " + folder.string() + ": " +
             (code ? code.message() : std::string("something else is in the way"));
  }
  return false;
}

}  // namespace engine
