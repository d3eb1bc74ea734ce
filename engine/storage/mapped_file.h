#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A regular file's bytes, mapped read-only rather than copied where the file system
// allows it, so that a file of any size can be looked through without holding it all
// in memory.
class MappedFile {
 public:
  // nullopt with `error` set when the file is missing, can't be read or is not a
  // regular file (a FIFO or a device would block or never end).
  static std::optional<MappedFile> Open(const std::filesystem::path& file, std::string& error);

  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&&) = delete;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view text() const { return mapped_ ? std::string_view(mapped_, size_) : copy_; }

 private:
  MappedFile() = default;

  const char* mapped_ = nullptr;
  std::size_t size_ = 0;
  std::string copy_;  // the bytes, where they could not be mapped
};

}  // namespace engine
