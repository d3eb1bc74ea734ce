#pragma once
// DataFolderLock: one running game per data folder. Two games on one folder would each
// save over the other, and the last to quit would win. The lock is an exclusive flock
// on a lock file in the folder, held while the object lives and let go by the system
// when the process ends, however it ends; the file names the process that holds it.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class DataFolderLock {
 public:
  // Another process holds the lock: its process id as its lock file gives it (0 when it
  // has not written it yet).
  struct Held {
    long holder = 0;
  };
  // The lock file cannot be opened or locked at all (a read-only folder, say).
  struct Unavailable {
    std::string reason;
  };
  using Outcome = std::variant<DataFolderLock, Held, Unavailable>;

  // Takes the lock of `lockFile` without waiting.
  static Outcome Take(const std::filesystem::path& lockFile);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace engine
