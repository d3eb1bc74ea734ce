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
//
// The file is kept bounded for a game left running for days: a line that repeats one of
// the last few written to it is counted rather than written again (the count follows as
// one line once a new line comes, or when the file is closed), and a file that reaches
// its size limit becomes `<file>.1` (replacing the one before) while a new file starts.
// Stderr and the ring get every line as it was written.
class Log {
 public:
  static constexpr std::size_t kDefaultCapacity = 500;
  static constexpr std::uintmax_t kDefaultFileLimit = 1024 * 1024;
  // How many recent distinct lines a repeat is recognised among (a retry writes a few
  // lines each time round).
  static constexpr std::size_t kRepeatWindow = 8;

  explicit Log(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}
  Log(Log&&) = default;
  Log& operator=(Log&&) = default;
  ~Log();

  void Write(std::string_view line);

  void SetEcho(bool echo) { echo_ = echo; }

  // Appends to the file from now on; on failure the previous file (if any) stays in use.
  bool OpenFile(const std::filesystem::path& file, std::uintmax_t limitBytes = kDefaultFileLimit);

  // Oldest first, at most the capacity given at construction.
  const std::deque<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // Every line ever written, including those gone from the ring and cleared ones.
  std::uint64_t LinesWritten() const { return written_; }

 private:
  struct RecentLine {
    std::string text;
    std::uint64_t unwrittenRepeats = 0;
  };

  void WriteToFile(std::string_view line);
  // The counts of repeats not yet told, as one line each.
  void WriteRepeatCounts();
  void Append(std::string_view line);
  void RotateIfFull(std::size_t nextBytes);

  std::size_t capacity_;
  bool echo_ = true;
  std::ofstream file_;
  std::filesystem::path path_;
  std::uintmax_t limit_ = kDefaultFileLimit;
  std::uintmax_t fileBytes_ = 0;
  std::deque<RecentLine> recent_;
  std::deque<std::string> lines_;
  std::uint64_t written_ = 0;
};

}  // namespace engine
