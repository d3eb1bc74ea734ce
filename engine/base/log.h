#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

// Plain text log lines go to stderr, an optional log file and a ring of recent
// lines that the developer log panel shows.
class Log {
 public:
  static constexpr std::size_t kDefaultCapacity = 500;

  explicit Log(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void Write(std::string_view line);

  void SetEcho(bool echo) { echo_ = echo; }

  // Appends to the file from now on; on failure the previous file (if any) stays in use.
  bool OpenFile(const std::filesystem::path& file);

  // Oldest first, at most the capacity given at construction.
  const std::deque<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Every line ever written, including those gone from the ring and cleared ones.
  std::uint64_t LinesWritten() const { return written_; }

 private:
  std::size_t capacity_;
  bool echo_ = true;
  std::ofstream file_;
  std::deque<std::string> lines_;
  std::uint64_t written_ = 0;
};

}  // namespace engine
