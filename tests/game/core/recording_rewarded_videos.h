#pragma once
// An ad bridge stand-in for rewarded videos: it keeps every request, and the test
// decides each one's outcome (watched to the end, failed, or closed early).

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/core/ad_requests.h"

namespace core_test {

class RecordingRewardedVideos : public engine::Component, public RewardedVideoRequester {
 public:
  struct Request {
    std::function<void()> complete;
    std::function<void()> fail;
  };

  void LoadAdRewarded(std::function<void()> rewardCompleteAction, std::function<void()> rewardFailAction) override {
    open.push_back({std::move(rewardCompleteAction), std::move(rewardFailAction)});
    ++requests;
  }

  // Outcomes of the oldest open request.
  void Complete() { Take().complete(); }
  void Fail() { Take().fail(); }
  // Closed before its reward: neither action runs.
  void CloseEarly() { Take(); }

  std::vector<Request> open;
  int requests = 0;

 private:
  Request Take() {
    Request first = std::move(open.front());
    open.erase(open.begin());
    return first;
  }
};

}  // namespace core_test
