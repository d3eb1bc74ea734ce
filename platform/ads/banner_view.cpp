/*
 * Registers each view with the SDK and passes its loads there; the SDK, a friend, writes back the
 * loaded flag and response number. Views come from Create, since LoadAd needs a shared owner for
 * shared_from_this.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/mobile_ads.h"

namespace adsdk {

std::shared_ptr<BannerView> BannerView::Create(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position) {
  auto view = std::make_shared<BannerView>(sdk, std::move(unitId), size, position);
  // The SDK keeps only a weak pointer, so the caller must hold the returned view to keep its
  // banner.
  sdk.RegisterBanner(view);
  return view;
}

BannerView::BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (destroyed_) return;
  sdk_.LoadBanner(shared_from_this());
}

void BannerView::Destroy() {
  // Final: later loads are refused, and one under way is dropped on arrival.
  destroyed_ = true;
  loaded_ = false;
}

std::string BannerView::GetResponseInfo() const {
  return "simulated banner response " + std::to_string(responseNumber_) + " for " + unitId_;
}

}  // namespace adsdk
