#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/background_writer.h"

namespace engine {

// A write function that records what it writes and holds the first write up until
// Release: a test hands texts over while that write runs, without waiting on a clock.
class HeldWrites {
 public:
  explicit HeldWrites(std::function<bool(std::string_view, std::string*)> write = {}) : write_(std::move(write)) {}

  BackgroundWriter::WriteFunction Function() {
    return [this](std::string_view text, std::string* error) {
      std::unique_lock lock(mutex_);
      if (!started_) {
        started_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
      }
      written_.emplace_back(text);
      threads_.push_back(std::this_thread::get_id());
      return write_ ? write_(text, error) : true;
    };
  }
  void AwaitFirstWrite() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Written() {
    const std::lock_guard lock(mutex_);
    return written_;
  }
  std::vector<std::thread::id> Threads() {
    const std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::function<bool(std::string_view, std::string*)> write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool released_ = false;
  std::vector<std::string> written_;
  std::vector<std::thread::id> threads_;
};

}  // namespace engine
