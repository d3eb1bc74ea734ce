/*
 * Keeps one settings file that a background writer replaces while the owner reads it, sets it
 * aside or cleans up around it. The operations here that touch the disk on the owner's thread
 * first wait for the writer, so they see the last text handed over if its write succeeded. Texts
 * set aside bypass the writer and are written directly.
 */
#include "engine/storage/file_settings_store.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/aside_name.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/mapped_file.h"

namespace engine {

// The function given to the writer captures this and reads file_ on the writer's thread; file_ is
// const, so that needs no lock.
FileSettingsStore::FileSettingsStore(std::filesystem::path file)
    : file_(std::move(file)),
      writer_([this](std::string_view text, std::string* error) { return WriteFileAtomically(file_, text, error); }) {}

void FileSettingsStore::RemoveLeftovers(Log& log) {
  // A write under way has a temp file of this process's own.
  writer_.WaitUntilWritten();
  if (const int removed = RemoveStaleTempFiles(file_); removed > 0) {
    log.Write("Removed " + std::to_string(removed) + " temp file(s) that an interrupted save of " + file_.string() +
              " left behind");
  }
}

SettingsStore::ReadResult FileSettingsStore::Read() {
  writer_.WaitUntilWritten();
  ReadResult result;
  std::optional<MappedFile> mapped = MappedFile::Open(file_, result.error);
  if (!mapped) {
    std::error_code ignored;
    // symlink_status doesn't follow links, so a link whose target is gone is not reported as
    // missing.
    result.missing = std::filesystem::symlink_status(file_, ignored).type() == std::filesystem::file_type::not_found;
    return result;
  }
  auto held = std::make_shared<MappedFile>(std::move(*mapped));
  // Taken before held is moved from, as the pointer is null afterwards.
  result.text = held->text();
  result.hold = std::move(held);
  return result;
}

// The rename and the atomic write both replace what already has the name, so the check for a taken
// name counts dangling links too.
std::string FileSettingsStore::AsideName() const {
  return UnreadableAsideName(file_.string(), [](const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ignored));
  });
}

std::optional<std::string> FileSettingsStore::KeepAside(std::string* error) {
  // Else a write landing after the rename would put a record back in its place.
  writer_.WaitUntilWritten();
  const std::string aside = AsideName();
  std::error_code code;
  std::filesystem::rename(file_, aside, code);
  if (code) {
    if (error) *error = code.message();
    return std::nullopt;
  }
  return aside;
}

// Runs on the calling thread, so its result comes back here and not among the writer's outcomes;
// file_ itself stays as it was.
std::optional<std::string> FileSettingsStore::WriteAside(std::string_view text, std::string* error) {
  writer_.WaitUntilWritten();
  std::string aside = AsideName();
  if (!WriteFileAtomically(aside, text, error)) return std::nullopt;
  return aside;
}

}  // namespace engine
