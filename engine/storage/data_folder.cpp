#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kFolderName = "murkle-arena";

// Unset and empty mean the same: not given.
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) {
    return xdg / kFolderName;
  }
  if (const auto home = FromEnvironment("HOME"); !home.empty()) {
    return home / ".local" / "share" / kFolderName;
  }
  return std::filesystem::path(".") / "murkle-arena-data";
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (!code && std::filesystem::is_directory(folder, code)) return true;
  if (error != nullptr) {
    *error = "cannot make folder " + folder.string() + ": " +
             (code ? code.message() : std::string("something else is in the way"));
  }
  return false;
}

}  // namespace engine
