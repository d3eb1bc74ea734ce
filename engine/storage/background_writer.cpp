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
  if (running_) return number;  // the running thread takes it after its write
  JoinEndedThread();
  try {
    thread_ = std::thread([this] { WriteWhileWaiting(); });
    running_ = true;
  } catch (const std::system_error&) {
    // No thread to be had: written at once instead, as without threads.
    Waiting now = std::move(*waiting_);
    waiting_.reset();
    WriteOne(std::move(now), lock);
  }
  return number;
}

void BackgroundWriter::WriteWhileWaiting() {
  std::unique_lock lock(mutex_);
  while (waiting_) {
    Waiting next = std::move(*waiting_);
    waiting_.reset();
    WriteOne(std::move(next), lock);
  }
  running_ = false;
  idle_.notify_all();
}

void BackgroundWriter::WriteOne(Waiting waiting, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::string error;
  const bool landed = write_(waiting.text, &error);
  lock.lock();
  outcomes_.push_back({waiting.number, landed, landed ? std::string() : std::move(error)});
}

void BackgroundWriter::WaitUntilWritten() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !running_; });
  JoinEndedThread();
}

std::vector<WriteOutcome> BackgroundWriter::TakeOutcomes() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

void BackgroundWriter::JoinEndedThread() {
  // Only once `running_` is clear: the thread then has nothing left to do but return.
  if (thread_.joinable()) thread_.join();
}

}  // namespace engine
