/*
 * Ties an exclusive lock to the life of one open descriptor: taking it writes the pid into the
 * file, failing to take it reads the holder's pid from there, and closing the descriptor lets go.
 */
#include "engine/storage/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads at most 31 bytes, so that the zeroed array still ends the string for strtol. The text 1234
// with a newline gives 1234, and an empty file gives 0.
long HolderNamedIn(int descriptor) {
  char text[32] = {};
  const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  char* end = nullptr;
  const long holder = std::strtol(text, &end, 10);
  return end != text && holder > 0 ? holder : 0;
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& lockFile) {
  // Opened without O_TRUNC, which would wipe the holder's pid before the lock is even tried.
  const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return Unavailable{std::string("cannot open ") + lockFile.string() + ": " + std::strerror(errno)};
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    Outcome outcome =
        error == EWOULDBLOCK
            ? Outcome(Held{HolderNamedIn(descriptor)})
            : Outcome(Unavailable{std::string("cannot lock ") + lockFile.string() + ": " + std::strerror(error)});
    ::close(descriptor);
    return outcome;
  }
  const std::string holder = std::to_string(::getpid()) + "\n";
  // Only a second game's message needs the id: the lock holds even if it cannot be written.
  (void)(::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, holder.data(), holder.size(), 0) >= 0);
  return DataFolderLock(descriptor);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

// The id is erased before the close, while the lock is still held, so that the id of a next holder
// can't be wiped.
DataFolderLock::~DataFolderLock() {
  if (descriptor_ < 0) return;
  (void)::ftruncate(descriptor_, 0);  // no stale id once the game has gone
  ::close(descriptor_);
}

}  // namespace engine
