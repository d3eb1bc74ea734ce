#pragma once
// AnalyticsService: the analytics client's two operations the game uses, as a stand-in
// that sends nothing. The dependency check runs on a worker thread and reports there,
// as the real client does. Because the game's log belongs to the game thread, a
// continuation on the worker writes through LogFromAnyThread, whose lines reach the log
// at the start of the next frame.

#include "engine/core/world.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

class AnalyticsService : public engine::WorldService {
 public:
  explicit AnalyticsService(engine::World& world);
  ~AnalyticsService() override;

  // What the stand-in's dependency check reports.
  DependencyStatus checkResult = DependencyStatus::Available;

  // `done` runs once, on a worker thread, with the status (at once on this thread
  // when no thread can be started).
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Blocks until every check started so far has reported.
  void WaitForChecks();

  void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
  bool collectionEnabled() const { return collectionEnabled_; }

  void LogFromAnyThread(std::string line);

 private:
  void FlushLines();

  engine::World& world_;
  std::atomic<bool> collectionEnabled_ = false;
  std::vector<std::thread> checks_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace platform
