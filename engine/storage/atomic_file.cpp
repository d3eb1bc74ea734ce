/*
 * Writes, reads and tidies up files so that a target is replaced whole or not at all. A write
 * fills a uniquely named sibling of the target, which then takes the target's name by a rename.
 * That sibling's name carries the writer's pid, and the cleanup parses it back to tell leftovers
 * from files still in use. Failures travel as errno until they are turned into text, so the steps
 * in between must not disturb it.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Reads errno, so it must run before any call that could change it. It returns false so that
// callers can return its result directly.
bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what + ": " + std::strerror(errno);
  return false;
}

// Closes on every path out, keeping errno of the failure being reported.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      const int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  int get() const { return fd_; }
  // Reports a failed close, which the destructor can't. The descriptor is forgotten first, so that
  // the destructor doesn't close the same number again once another thread may have been given it.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next round tries the
    // remaining 6.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

constexpr std::string_view kTempMarker = ".tmp-";

// Unique within this process by the counter and across processes by the pid.
std::filesystem::path TempPathFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = target;
  temp += std::string(kTempMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temp;
}

// The pid in "<target>.tmp-<pid>-<n>", or 0 when `name` is not such a name.
pid_t TempFileOwner(std::string_view name, std::string_view target) {
  if (!name.starts_with(target)) return 0;
  name.remove_prefix(target.size());
  if (!name.starts_with(kTempMarker)) return 0;
  name.remove_prefix(kTempMarker.size());
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // For the target a.json, the name a.json.tmp-42-7 gives 42, while a.json.tmp-42 gives 0 because
  // no dash follows the pid.
  if (ec != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return 0;
  return pid;
}

// Signal 0 delivers nothing and only tests the pid. A process of another user may fail with EPERM,
// and so counts as still running.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

int CreateTemp(const std::filesystem::path& target, std::filesystem::path& temp) {
  // A leftover from a killed run may carry the same pid; just pick the next name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TempPathFor(target);
    // O_EXCL makes the open fail on a name that exists, so a file already there is not written
    // into.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  // Some file systems can't sync a folder at all; they have nothing to lose by it.
  return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error) {
  // A bare file name has an empty parent path, which can't be opened, so the current folder stands
  // in for it.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::filesystem::path temp;
  FileDescriptor fd(CreateTemp(target, temp));
  if (fd.get() < 0) return Fail(error, "cannot create a temp file for " + target.string());

  auto failAndRemoveTemp = [&](const std::string& what) {
    // The message comes first, since unlink may change errno.
    Fail(error, what);
    ::unlink(temp.c_str());
    return false;
  };
  if (!WriteAll(fd.get(), contents)) return failAndRemoveTemp("cannot write " + temp.string());
  // Synced before the rename, or a power loss could leave the target's name on data that never
  // reached the disk.
  if (::fsync(fd.get()) != 0) return failAndRemoveTemp("cannot sync " + temp.string());
  if (!fd.Close()) return failAndRemoveTemp("cannot close " + temp.string());
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    return failAndRemoveTemp("cannot rename " + temp.string() + " over " + target.string());
  }
  if (!SyncFolder(folder)) return Fail(error, "cannot sync folder " + folder.string());
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error, std::size_t maxBytes) {
  auto fail = [error](const std::string& why) -> std::optional<std::string> {
    if (error != nullptr) *error = why;
    return std::nullopt;
  };
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string contents;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return contents;
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    contents.append(buffer, static_cast<std::size_t>(got));
    // Checked again while reading, since the file may have grown after fstat. A file of exactly
    // maxBytes still passes.
    if (contents.size() > maxBytes) {
      return fail("it is larger than " + std::to_string(maxBytes) + " bytes");
    }
  }
}

int RemoveStaleTempFiles(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string targetName = target.filename().string();
  std::error_code code;
  std::filesystem::directory_iterator entries(folder, code);
  if (code) return 0;
  int removed = 0;
  for (const auto& entry : entries) {
    const pid_t owner = TempFileOwner(entry.path().filename().string(), targetName);
    // A pid since reused by another live process keeps its leftover in place.
    if (owner == 0 || !(owner == ::getpid() || ProcessIsGone(owner))) continue;
    if (std::filesystem::remove(entry.path(), code)) ++removed;
  }
  return removed;
}

}  // namespace engine
