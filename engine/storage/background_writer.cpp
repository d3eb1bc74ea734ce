#include "engine/storage/background_writer.h"

#include <system_error>
#include <utility>

namespace engine {

BackgroundWriter::BackgroundWriter(WriteFunction write, Threading threading)
    : write_(std::move(write)), threading_(threading) {}

BackgroundWriter::~BackgroundWriter() { WaitUntilWritten(); }

std::uint64_t BackgroundWriter::HandOver(std::string text) {
  std::unique_lock lock(mutex_);
  const std::uint64_t number = ++handedOver_;
  if (threading_ == Threading::CallingThread) {
    WriteOne({number, std::move(text)}, lock);
    return number;
  }
  waiting_ = Waiting{number, std::move(text)};
  if (running_) {
    wake_.notify_one();
    return number;
  }
  try {
    thread_ = std::thread([this] { WriteUntilStopped(); });
    running_ = true;
  } catch (const std::system_error&) {
    // No thread to be had: written at once instead, as without threads.
    Waiting now = std::move(*waiting_);
    waiting_.reset();
    WriteOne(std::move(now), lock);
  }
  return number;
}

void BackgroundWriter::WriteUntilStopped() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, with nothing left to write
    Waiting next = std::move(*waiting_);
    waiting_.reset();
    WriteOne(std::move(next), lock);
  }
}

void BackgroundWriter::WriteOne(Waiting waiting, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::string error;
  const bool landed = write_(waiting.text, &error);
  lock.lock();
  outcomes_.push_back({waiting.number, landed, landed ? std::string() : std::move(error)});
}

void BackgroundWriter::WaitUntilWritten() {
  {
    const std::lock_guard lock(mutex_);
    if (!running_) return;
    stopping_ = true;
    wake_.notify_one();
  }
  // Unlocked: the thread needs the lock to finish. No HandOver comes meanwhile, since
  // only the owner's thread hands over and waits.
  thread_.join();
  const std::lock_guard lock(mutex_);
  running_ = false;
  stopping_ = false;
}

std::vector<WriteOutcome> BackgroundWriter::TakeOutcomes() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

}  // namespace engine
