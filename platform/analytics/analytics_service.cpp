#include "platform/analytics/analytics_service.h"

#include <system_error>
#include <utility>

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

AnalyticsService::AnalyticsService(engine::World& world) : world_(world) {
  world_.AddSystem(engine::FramePhase::BeforeStart, [this] { FlushLines(); });
}

AnalyticsService::~AnalyticsService() { WaitForChecks(); }

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = checkResult;
  try {
    checks_.emplace_back([status, done] { done(status); });
  } catch (const std::system_error&) {
    // No thread to be had (a build without threads, or none left): the check reports
    // at once instead, and its lines still reach the log on the next frame.
    done(status);
  }
}

void AnalyticsService::WaitForChecks() {
  for (std::thread& check : checks_) check.join();
  checks_.clear();
}

void AnalyticsService::LogFromAnyThread(std::string line) {
  const std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

void AnalyticsService::FlushLines() {
  std::vector<std::string> lines;
  {
    const std::lock_guard lock(mutex_);
    lines.swap(lines_);
  }
  for (const std::string& line : lines) world_.log().Write(line);
}

}  // namespace platform
