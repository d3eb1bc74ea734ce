#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `target` so that a crash or power loss at any moment leaves either
// the old or the new contents, never a torn or empty file: the data goes to a
// temp file beside it, is synced, renamed over the target, and the folder is
// synced. On failure the temp file is removed, `error` says why and the target
// is untouched (unless only the final folder sync failed: then the new
// contents are in place but may not survive a power loss).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error = nullptr);

// nullopt when the file is missing, can't be read, is not a regular file (a FIFO
// or a device would block or never end) or is longer than `maxBytes`; `error`
// then says which.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error = nullptr,
                                         std::size_t maxBytes = std::size_t(-1));

// Removes temp files of `target` that a killed write left behind: those of
// processes no longer running, and this process's own (none is being written
// while this runs). Returns how many went.
int RemoveStaleTempFiles(const std::filesystem::path& target);

}  // namespace engine
