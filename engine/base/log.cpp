#include "engine/base/log.h"

#include <cstdio>

namespace engine {

void Log::Write(std::string_view line) {
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (file_.is_open()) {
    // Flushed per line so the file still tells what happened after a crash.
    file_ << line << '\n';
    file_.flush();
  }
  lines_.emplace_back(line);
  ++written_;
  while (lines_.size() > capacity_) lines_.pop_front();
}

bool Log::OpenFile(const std::filesystem::path& file) {
  std::ofstream opened(file, std::ios::out | std::ios::app | std::ios::binary);
  if (!opened.is_open()) return false;
  file_ = std::move(opened);
  return true;
}

}  // namespace engine
