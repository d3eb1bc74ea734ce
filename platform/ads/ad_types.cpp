/*
 * Turns an ad format into lower-case text and sizes anchored banners.
 */
#include "platform/ads/ad_types.h"

#include <algorithm>

namespace adsdk {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app-open";
  }
  return "unknown";
}

AdSize AdSize::AnchoredAdaptive(ScreenOrientation orientation, int width) {
  const int divisor = orientation == ScreenOrientation::Portrait ? 8 : 14;
  // Whole-number division, then a clamp: in portrait a width of 360 gives 45, raised to 50, and
  // 1080 gives 135, cut to 90.
  return {width, std::clamp(width / divisor, 50, 90)};
}

}  // namespace adsdk
