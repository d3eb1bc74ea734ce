#include "game/remote/analytics_init.h"

#include "engine/core/world.h"
#include "platform/analytics/analytics_service.h"

#include <string>

void AnalyticsInit::Awake() {
  if (world().KeepFirstInstance(*this)) instance = this;
}

void AnalyticsInit::Start() {
  if (instance != this) return;
  // The check reports on the service's worker thread: the continuation only flips the
  // collection switch or hands a line to the log, and touches no game state.
  auto& analytics = world().Service<platform::AnalyticsService>();
  analytics.CheckAndFixDependenciesAsync([&analytics](platform::DependencyStatus status) {
    if (status == platform::DependencyStatus::Available) {
      analytics.SetAnalyticsCollectionEnabled(true);
    } else {
      analytics.LogFromAnyThread(std::string("Could not resolve all analytics dependencies: ") +
                                 platform::DependencyStatusName(status));
    }
  });
}

void AnalyticsInit::OnDestroy() {
  if (instance == this) instance = nullptr;
}
