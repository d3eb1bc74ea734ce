#pragma once
// BackgroundWriter: writes the successive texts of one record (the settings) with a
// given write function, off the thread that hands them over, so that a frame pays
// for a copy of the text and not for the syncs of an atomic write (milliseconds on a
// real disk).
//
// - Each text handed over holds the whole record, so a text still waiting when a newer
//   one comes is dropped for it: at most one write runs and one waits.
// - Texts are written in the order they came: the record never goes back to an older
//   text.
// - Every write attempted leaves an outcome, taken by the owner on its own thread (the
//   game's log is not to be written from here); a dropped text has none of its own, the
//   newer one's answers for it.
//
// Lifecycle: the thread starts with the first text handed over after a wait, and runs
// (writing what comes, asleep in between) until WaitUntilWritten or the destructor lets
// it write what is waiting and joins it; after either no thread of this writer is
// running, so the process may fork or end without losing a write. HandOver,
// WaitUntilWritten and TakeOutcomes are called from one thread, the owner's. With
// Threading::CallingThread, or where no thread can be started (a page built without
// threads), each text is written at once on the calling thread and WaitUntilWritten has
// nothing to wait for.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// What became of the write of the text numbered `number`.
struct WriteOutcome {
  std::uint64_t number = 0;
  bool landed = false;
  std::string error;  // why not, when it did not land
};

class BackgroundWriter {
 public:
  // Replaces the record with `text` whole, or leaves it as it was and says why in `error`.
  using WriteFunction = std::function<bool(std::string_view text, std::string* error)>;
  enum class Threading { OwnThread, CallingThread };

  explicit BackgroundWriter(WriteFunction write, Threading threading = Threading::OwnThread);
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  // Writes what is still waiting, then stops the thread.
  ~BackgroundWriter();

  // Takes `text` to be written and returns its number: 1 for the first, then one more
  // each time.
  std::uint64_t HandOver(std::string text);
  // Returns once every text handed over so far is written or dropped, the thread ended.
  void WaitUntilWritten();
  // The outcomes of the writes finished since the last call, oldest first.
  std::vector<WriteOutcome> TakeOutcomes();

 private:
  struct Waiting {
    std::uint64_t number;
    std::string text;
  };

  void WriteUntilStopped();
  // The write of one text, with its outcome kept; the lock is not held meanwhile.
  void WriteOne(Waiting waiting, std::unique_lock<std::mutex>& lock);

  const WriteFunction write_;
  const Threading threading_;
  std::mutex mutex_;
  // Wakes the thread for a text or for the stop.
  std::condition_variable wake_;
  std::uint64_t handedOver_ = 0;
  std::optional<Waiting> waiting_;
  // Whether the thread has been started and not yet joined; whether it is to end once
  // nothing is waiting.
  bool running_ = false;
  bool stopping_ = false;
  std::vector<WriteOutcome> outcomes_;
  std::thread thread_;
};

}  // namespace engine
