/*
 * Runs a rewarded video from load to payout. The show stores both actions, the SDK's reward
 * callback sets a flag, and the close handler reads that flag to schedule the complete action by
 * name before loading the next video. A failed show reloads first and then runs the fail action.
 */
#include "game/ads/admob_reward.h"

#include "engine/core/world.h"
#include "game/ads/placement_unit.h"
#include "game/core/plain_number.h"
#include "platform/ads/mobile_ads.h"

void AdmobReward::Awake() {
  Ad_Unit = ChoosePlacementUnit(isTest, _idtest, _adUnitIdAndroid);
  // Registers the name that the close handler passes to `Invoke`; the two strings must match for
  // the payout to run.
  DefineOperation("delay", [this] { delay(); });
}

void AdmobReward::Start() { LoadRewardedAd(); }

void AdmobReward::LoadRewardedAd() {
  // The used video is released before the next request, so a failed load leaves none and the next
  // show goes straight to the fail action.
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  world().log().Write("Loading the rewarded ad.");
  adsdk::RewardedAd::Load(
      PlacementSdk(world()), Ad_Unit, adsdk::AdRequest{},
      [self = engine::Ref<AdmobReward>(this)](std::shared_ptr<adsdk::RewardedAd> ad,
                                              std::optional<adsdk::AdError> error) {
        if (!self) return;
        engine::Log& log = self->world().log();
        if (!ad || error) {
          log.Write("Rewarded ad failed to load an ad with error : " + (error ? error->GetMessage() : ""));
          return;
        }
        log.Write("Rewarded ad loaded with response : " + ad->GetResponseInfo());
        self->rewardedAd = ad;
        self->RegisterEventHandlers(*ad);
      });
}

void AdmobReward::ShowRewardedAd(std::function<void()> completeAction, std::function<void()> failAction,
                                 const std::string& /*place*/) {
  // Both are stored before the show because the close and failure handlers run later and read them
  // from the members.
  complete = std::move(completeAction);
  fail = std::move(failAction);
  if (rewardedAd && rewardedAd->CanShowAd()) {
    // Only the reward callback marks the video as paid: a player who closes it early
    // must not get the reward.
    isReceivedReward = false;
    rewardedAd->Show([self = engine::Ref<AdmobReward>(this)](const adsdk::Reward& reward) {
      if (!self) return;
      self->isReceivedReward = true;
      self->world().log().Write("Rewarded ad rewarded the user. Type: " + reward.Type +
                                ", amount: " + PlainNumber(reward.Amount) + ".");
    });
    return;
  }
  // No video is ready, so the failure is reported inside this call, before it returns.
  if (fail) fail();
}

void AdmobReward::delay() {
  if (complete) complete();
}

void AdmobReward::RegisterEventHandlers(adsdk::RewardedAd& ad) {
  engine::Log& log = world().log();
  engine::Ref<AdmobReward> self(this);
  LogPlacementEvents(ad, log, "Rewarded ad");
  ad.OnAdFullScreenContentClosed = [&log, self] {
    log.Write("Rewarded ad full screen content closed.");
    if (!self) return;
    // The payout depends on the reward callback having run before the close; without it the flag
    // is still false from the start of the show.
    if (self->isReceivedReward) {
      // The delay counts game time, so at a time scale of 0 its 0.3 seconds would never pass.
      self->world().clock().SetTimeScale(1);
      self->Invoke("delay", kCompleteDelaySeconds);
      // Cleared once the payout is scheduled, so one reward cannot pay for a second close.
      self->isReceivedReward = false;
    }
    self->LoadRewardedAd();
  };
  ad.OnAdFullScreenContentFailed = [&log, self](const adsdk::AdError& error) {
    log.Write("Rewarded ad failed to open full screen content with error : " + error.GetMessage());
    if (!self) return;
    self->LoadRewardedAd();
    if (self->fail) self->fail();
  };
}
