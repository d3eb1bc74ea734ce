#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/ads/ad_event.h"
#include "game/core/ad_requests.h"

namespace QUORIN::ZQ {

class ZQAdmobManager;

// The ad bridge: how gameplay asks for ads. A rewarded request carries one action for a
// video watched to its reward and one for no video; exactly one request is pending at a
// time and each settles once: the fail action runs when no video can be shown or it
// fails to show, the complete action when the player earned the reward, neither when
// the player closed the video early. While an interstitial or rewarded video is on
// screen the game clock's time scale is 0.
//
// One live instance, kept across scene loads; a later copy destroys itself on wake.
class ZQAdBridge : public engine::Component, public InterstitialRequester, public RewardedVideoRequester {
 public:
  static inline engine::Ref<ZQAdBridge> instance;

  // Shown when a rewarded request fails and its caller gave no fail action.
  engine::Ref<engine::GameObject> displaymessage;
  std::function<void()> rewardCompleteAction;
  std::function<void()> rewardFailAction;
  bool loadingrewardad = false;

  // Ignored while another request is pending. Before the ad system has started, the
  // fail action runs at once and nothing stays pending.
  void LoadAdRewarded(std::function<void()> rewardCompleteAction, std::function<void()> rewardFailAction) override;
  // An interstitial now, or `delay` game-clock seconds later; nothing if none is ready.
  void LoadAdNormal(float delay) override;
  // Settles a closed rewarded video: the complete action runs only if it rewarded.
  void RewardPlayer();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static ZQAdmobManager* Manager();
  void LoadAdNormalDelayed();
  void OnAdStarted();
  void OnAdFailed();
  void OnAdCompleted();

  bool subscribed_ = false;
  AdEvent::HandlerId onFailed_ = 0;
  AdEvent::HandlerId onStart_ = 0;
  AdEvent::HandlerId onComplete_ = 0;
};

}  // namespace QUORIN::ZQ
