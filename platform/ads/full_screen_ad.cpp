/*
 * Gives the three ad kinds one way to load and one to show. Each public Load fixes its format and
 * goes through LoadAs, which turns the SDK's bare response number into an ad of the right type.
 * The result arrives from the SDK's frame tick, not inside the Load call.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/mobile_ads.h"

namespace adsdk {

FullScreenAd::FullScreenAd(MobileAds& sdk, AdFormat format, std::string unitId, int responseNumber)
    : sdk_(sdk), format_(format), unitId_(std::move(unitId)), responseNumber_(responseNumber) {}

std::string FullScreenAd::GetResponseInfo() const {
  return std::string("simulated ") + FormatName(format_) + " response " + std::to_string(responseNumber_) + " for " +
         unitId_;
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> onReward) {
  // The SDK holds the ad until its last callback, whoever else lets go of it.
  sdk_.Show(shared_from_this(), std::move(onReward));
}

// The template's body is visible only in this file, so the Load of a new ad kind belongs here too.
template <class Ad>
void FullScreenAd::LoadAs(MobileAds& sdk, AdFormat format, const std::string& unitId, LoadCallback<Ad> callback) {
  sdk.Load(
      format, unitId,
      [&sdk, format, unitId, callback](int response) {
        // The callback is handed the only owner, so an ad it does not keep is gone once it
        // returns.
        callback(std::make_shared<Ad>(sdk, format, unitId, response), std::nullopt);
      },
      [callback](std::optional<AdError> error) { callback(nullptr, std::move(error)); });
}

void InterstitialAd::Load(MobileAds& sdk, const std::string& unitId, const AdRequest& /*request*/,
                          LoadCallback<InterstitialAd> callback) {
  LoadAs<InterstitialAd>(sdk, AdFormat::Interstitial, unitId, std::move(callback));
}

void RewardedAd::Load(MobileAds& sdk, const std::string& unitId, const AdRequest& /*request*/,
                      LoadCallback<RewardedAd> callback) {
  LoadAs<RewardedAd>(sdk, AdFormat::Rewarded, unitId, std::move(callback));
}

void AppOpenAd::Load(MobileAds& sdk, const std::string& unitId, ScreenOrientation /*orientation*/,
                     const AdRequest& /*request*/, LoadCallback<AppOpenAd> callback) {
  LoadAs<AppOpenAd>(sdk, AdFormat::AppOpen, unitId, std::move(callback));
}

}  // namespace adsdk
