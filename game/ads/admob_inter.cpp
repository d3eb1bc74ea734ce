/*
 * Holds one interstitial at a time through a cycle of load, show and reload. A successful load
 * stores the ad and attaches its handlers; closing it or failing to show it starts the next load
 * and then runs the action stored by the show.
 */
#include "game/ads/admob_inter.h"

#include "engine/core/world.h"
#include "game/ads/placement_unit.h"
#include "platform/ads/mobile_ads.h"

void AdmobInter::Awake() { Ad_Unit = ChoosePlacementUnit(isTest, _idtest, _adUnitIdAndroid); }

void AdmobInter::Start() { LoadInterstitialAd(); }

void AdmobInter::LoadInterstitialAd() {
  // The old ad is released before the request, so until the new one arrives there is nothing to
  // show.
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  world().log().Write("Loading the interstitial ad.");
  adsdk::AdRequest request;
  request.keywords.push_back(kPlacementKeyword);
  adsdk::InterstitialAd::Load(
      PlacementSdk(world()), Ad_Unit, request,
      [self = engine::Ref<AdmobInter>(this)](std::shared_ptr<adsdk::InterstitialAd> ad,
                                             std::optional<adsdk::AdError> error) {
        // The answer can come after this component was destroyed; the reference is then empty and
        // the ad is not kept.
        if (!self) return;
        engine::Log& log = self->world().log();
        if (!ad || error) {
          // A missing ad counts as a failure even without an error, so the message may end empty.
          log.Write("interstitial ad failed to load an ad with error : " + (error ? error->GetMessage() : ""));
          return;
        }
        log.Write("Interstitial ad loaded with response : " + ad->GetResponseInfo());
        self->interstitialAd = ad;
        self->RegisterEventHandlers(*ad);
      });
}

void AdmobInter::RegisterEventHandlers(adsdk::InterstitialAd& ad) {
  engine::Log& log = world().log();
  engine::Ref<AdmobInter> self(this);
  LogPlacementEvents(ad, log, "Interstitial ad");
  ad.OnAdFullScreenContentClosed = [&log, self] {
    log.Write("Interstitial ad full screen content closed.");
    if (!self) return;
    // The reload comes first and drops the used ad, so a close action that asks for another show
    // does not find the spent one.
    self->LoadInterstitialAd();
    self->RunActionClose();
  };
  ad.OnAdFullScreenContentFailed = [&log, self](const adsdk::AdError& error) {
    log.Write("Interstitial ad failed to open full screen content with error : " + error.GetMessage());
    if (!self) return;
    self->LoadInterstitialAd();
    // A show that fails still runs the close action, so the caller can go on as after a normal
    // close.
    self->RunActionClose();
  };
}

void AdmobInter::RunActionClose() {
  if (actionClose) actionClose();
}

bool AdmobInter::CheckCanShow() const { return interstitialAd && interstitialAd->CanShowAd(); }

void AdmobInter::ShowAd(const std::string& /*place*/, std::function<void()> onClose) {
  if (CheckCanShow()) {
    // Stored before the show, because the close and failure handlers read it from the member.
    actionClose = std::move(onClose);
    world().log().Write("Showing interstitial ad.");
    interstitialAd->Show();
    return;
  }
  if (onClose) onClose();
  world().log().Write("Interstitial ad is not ready yet.");
}
