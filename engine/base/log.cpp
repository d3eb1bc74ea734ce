/*
 * Passes each line to stderr, the file and the ring, and keeps the file small by counting repeats
 * and rotating. File text goes out through Append alone, which lets fileBytes_ follow the size
 * without asking the disk each time. Repeat counts wait in recent_ until WriteRepeatCounts puts
 * them out.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace engine {

Log::~Log() {
  if (file_.is_open()) WriteRepeatCounts();
}

void Log::Write(std::string_view line) {
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (file_.is_open()) WriteToFile(line);
  lines_.emplace_back(line);
  ++written_;
  while (lines_.size() > capacity_) lines_.pop_front();
}

void Log::WriteToFile(std::string_view line) {
  const auto seen =
      std::find_if(recent_.begin(), recent_.end(), [line](const RecentLine& recent) { return recent.text == line; });
  if (seen != recent_.end()) {
    ++seen->unwrittenRepeats;
    return;
  }
  // Goes before the new line to keep the file in order, and before pop_front, which would
  // otherwise drop a pending count: A, A, A, B writes A, "(repeated 2 more times: A)", B.
  WriteRepeatCounts();
  Append(line);
  recent_.push_back({std::string(line)});
  if (recent_.size() > kRepeatWindow) recent_.pop_front();
}

void Log::WriteRepeatCounts() {
  for (RecentLine& recent : recent_) {
    if (recent.unwrittenRepeats == 0) continue;
    const char* times = recent.unwrittenRepeats == 1 ? " more time: " : " more times: ";
    Append("(repeated " + std::to_string(recent.unwrittenRepeats) + times + recent.text + ")");
    recent.unwrittenRepeats = 0;
  }
}

void Log::Append(std::string_view line) {
  RotateIfFull(line.size() + 1);
  // Flushed per line so the file still tells what happened after a crash.
  file_ << line << '\n';
  file_.flush();
  fileBytes_ += line.size() + 1;
}

void Log::RotateIfFull(std::size_t nextBytes) {
  // An empty file takes even a line longer than the limit. With a limit of 100 and 95 bytes
  // written, 5 more still fit and 6 rotate.
  if (fileBytes_ == 0 || fileBytes_ + nextBytes <= limit_) return;
  file_.close();
  std::error_code error;
  std::filesystem::path older = path_;
  older += ".1";
  std::filesystem::rename(path_, older, error);
  // A file that cannot be moved aside (a read-only folder) is written on, and tried
  // again after another limit's worth.
  file_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
  fileBytes_ = 0;
}

bool Log::OpenFile(const std::filesystem::path& file, std::uintmax_t limitBytes) {
  // Opened on the side first, so a failure leaves the current file in use.
  std::ofstream opened(file, std::ios::out | std::ios::app | std::ios::binary);
  if (!opened.is_open()) return false;
  // These counts belong to the old file, so they go out before it is replaced.
  if (file_.is_open()) WriteRepeatCounts();
  file_ = std::move(opened);
  path_ = file;
  limit_ = limitBytes;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  fileBytes_ = error ? 0 : size;
  // The lines remembered here went to the previous file; the new one must get its first copy in
  // full.
  recent_.clear();
  return true;
}

}  // namespace engine
