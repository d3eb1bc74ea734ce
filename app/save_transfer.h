#pragma once
// Moving a save between machines from the command line (--export-save, --import-save)
// and the driver: the data folder's settings as one save code in a text file.

#include <filesystem>
#include <string>

#include "engine/storage/settings.h"

namespace app {

// What an export or an import did: a line for the player, and whether it worked.
struct TransferResult {
  bool done = false;
  std::string message;
};

// Writes the code of `settings` to `file` (atomically, one line).
TransferResult ExportSaveCode(const engine::Settings& settings, const std::filesystem::path& file);

// Reads a code from `file` and checks it, changing nothing.
TransferResult CheckSaveCodeFile(const std::filesystem::path& file);

// Reads a code from `file` and imports it into `settings` (see SaveCode::Import).
TransferResult ImportSaveCode(engine::Settings& settings, const std::filesystem::path& file);

// The same on the settings file of a data folder, for a game that is not running.
TransferResult ExportSaveFromFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& file);
TransferResult ImportSaveIntoFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& file);

}  // namespace app
