/*
 * Wraps the save-code functions in file reading and writing, and turns each outcome into a
 * TransferResult with a finished message. Checking and importing share one size-limited read; a
 * check then only decodes the text, while an import changes the settings passed in. The folder
 * variants attach the settings file first and run the same functions.
 */
#include "app/save_transfer.h"

#include "engine/base/log.h"
#include "engine/storage/atomic_file.h"
#include "game/core/save_code.h"

namespace app {

namespace {

// A code is a few kilobytes; a larger file is not one.
constexpr std::size_t kMostCodeBytes = 4 * 1024 * 1024;

// The folder's settings, read as the game reads them (an unreadable file is kept aside).
engine::Settings FolderSettings(const std::filesystem::path& dataFolder, engine::Log& log) {
  engine::Settings settings;
  settings.AttachFile(dataFolder / "settings.json", log);
  return settings;
}

// Fills in `failure` only when it returns nullopt, so callers may return their result object just
// in that case.
std::optional<std::string> ReadCode(const std::filesystem::path& file, TransferResult& failure) {
  std::string error;
  std::optional<std::string> code = engine::ReadWholeFile(file, &error, kMostCodeBytes);
  if (!code) failure = {false, "Save not imported: " + file.string() + " could not be read (" + error + ")"};
  return code;
}

}  // namespace

TransferResult ExportSaveCode(const engine::Settings& settings, const std::filesystem::path& file) {
  std::string error;
  if (!engine::WriteFileAtomically(file, SaveCode::Make(settings.values()) + "\n", &error)) {
    return {false, "Save not exported: " + file.string() + " could not be written (" + error + ")"};
  }
  return {true, "Save exported to " + file.string()};
}

TransferResult CheckSaveCodeFile(const std::filesystem::path& file) {
  TransferResult result;
  const std::optional<std::string> code = ReadCode(file, result);
  if (!code) return result;
  // Only whether values came out matters; they are dropped, so no settings object is needed.
  const SaveCode::Reading reading = SaveCode::Read(*code);
  if (!reading.values) return {false, "Save not imported: " + reading.error};
  return {true, "Save code in " + file.string() + " can be imported"};
}

TransferResult ImportSaveCode(engine::Settings& settings, const std::filesystem::path& file) {
  TransferResult result;
  const std::optional<std::string> code = ReadCode(file, result);
  if (!code) return result;
  const SaveCode::Imported imported = SaveCode::Import(settings, *code);
  // An empty error is the sign of success, and only then is asideKey used in the message.
  if (!imported.error.empty()) return {false, "Save not imported: " + imported.error};
  return {true, "Save imported from " + file.string() + "; the save it replaced is kept as " + imported.asideKey};
}

TransferResult ExportSaveFromFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
  engine::Log log;
  log.SetEcho(true);
  return ExportSaveCode(FolderSettings(dataFolder, log), file);
}

TransferResult ImportSaveIntoFolder(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
  engine::Log log;
  log.SetEcho(true);
  // Declared after the log, so the settings are destroyed first, while the log given to AttachFile
  // still exists.
  engine::Settings settings = FolderSettings(dataFolder, log);
  return ImportSaveCode(settings, file);
}

}  // namespace app
