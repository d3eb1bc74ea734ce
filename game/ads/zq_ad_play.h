#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ads/ad_event.h"
#include "game/ads/zq_admob_manager.h"

namespace QUORIN::ZQ {

// The ad facade: creates the ad unit manager once the configuration has arrived (through
// ZQ_GlobalRef::Init) and passes the manager's opening, failure and closed events on as
// game-wide events, which the ad bridge listens to. Until then its availability checks
// say no.
//
// One live instance, kept across scene loads; a later copy destroys itself on wake.
class ZQ_AdPlay : public engine::Component {
 public:
  // Written only here.
  engine::Ref<ZQAdmobManager> AdmobManager;
  bool isAdPlaying = false;           // between an ad's start and its end; nothing reads it
  static inline AdEvent OnAdLoading;  // never raised
  static inline AdEvent OnAdFailedToLoad;
  static inline AdEvent OnAdStart;
  static inline AdEvent OnAdComplete;
  static inline AdEvent OnAdSkip;  // never raised
  static inline engine::Ref<ZQ_AdPlay> instance;

  // Starts the ad system once: the manager joins this object and starts the SDK on its
  // first frame.
  void LoadAdmobManager();
  void CheckLoadBanner();
  void LoadAdmobInterstitial();
  void LoadAdmobRewarded();
  void LoadAdmobAppOpen();
  bool CanShowAdmobInterstitial() const;
  bool CanShowAdmobRewarded() const;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace QUORIN::ZQ
