/*
 * Creates the banner view on the first load and reuses it for later ones. The log callbacks are
 * attached at creation, before the first request goes out, so its outcome is logged too.
 * Destroying the view lets the next load build a new one.
 */
#include "game/ads/admob_banner.h"

#include "engine/core/world.h"
#include "game/ads/placement_unit.h"
#include "platform/ads/mobile_ads.h"

// The unit is chosen once here; changing the test flag or the ids afterwards does not affect it.
void AdmobBanner::Awake() { Ad_Unit = ChoosePlacementUnit(isTest, _idtest, _adUnitIdAndroid); }

void AdmobBanner::LoadAd() {
  if (!_bannerView) CreateBannerView();
  adsdk::AdRequest request;
  request.keywords.push_back(kPlacementKeyword);
  world().log().Write("Loading banner ad.");
  _bannerView->LoadAd(request);
}

void AdmobBanner::CreateBannerView() {
  world().log().Write("Creating banner view");
  // Loading gets here only without a view, but a direct call may find one, which is destroyed
  // before its replacement is made.
  if (_bannerView) DestroyAd();
  const adsdk::AdSize size =
      adsdk::AdSize::AnchoredAdaptive(adsdk::ScreenOrientation::Portrait, world().screen().width);
  _bannerView = adsdk::BannerView::Create(PlacementSdk(world()), Ad_Unit, size, adsdk::AdPosition::Bottom);
  ListenToAdEvents();
}

void AdmobBanner::ListenToAdEvents() {
  engine::Log& log = world().log();
  adsdk::BannerView& view = *_bannerView;
  // The view stores this callback, so capturing a shared pointer would make the view own itself
  // and never be freed.
  std::weak_ptr<adsdk::BannerView> weak = _bannerView;
  view.OnBannerAdLoaded = [&log, weak] {
    if (auto banner = weak.lock()) log.Write("Banner view loaded an ad with response : " + banner->GetResponseInfo());
  };
  view.OnBannerAdLoadFailed = [&log](const adsdk::AdError& error) {
    log.Write("Banner view failed to load an ad with error : " + error.GetMessage());
  };
  LogPlacementEvents(view, log, "Banner view");
  view.OnAdFullScreenContentClosed = [&log] { log.Write("Banner view full screen content closed."); };
}

void AdmobBanner::DestroyAd() {
  if (!_bannerView) return;
  world().log().Write("Destroying banner ad.");
  _bannerView->Destroy();
  _bannerView.reset();
}
