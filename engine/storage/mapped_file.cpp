#include "engine/storage/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/atomic_file.h"

namespace engine {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::string& error) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  auto fail = [fd, &error](const std::string& why) -> std::optional<MappedFile> {
    error = why;
    ::close(fd);
    return std::nullopt;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
  const auto size = static_cast<std::size_t>(info.st_size);
  MappedFile opened;
  void* data = size == 0 ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);  // a mapping stays valid without it
  if (data != MAP_FAILED) {
    opened.mapped_ = static_cast<const char*>(data);
    opened.size_ = size;
    return opened;
  }
  // Empty, or on a file system that can't map files: read instead.
  std::optional<std::string> contents = ReadWholeFile(file, &error);
  if (!contents) return std::nullopt;
  opened.copy_ = std::move(*contents);
  return opened;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapped_(other.mapped_), size_(other.size_), copy_(std::move(other.copy_)) {
  other.mapped_ = nullptr;
  other.size_ = 0;
}

MappedFile::~MappedFile() {
  if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), size_);
}

}  // namespace engine
