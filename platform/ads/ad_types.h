#pragma once
// The plain values the simulated ads SDK hands to its callers: errors, paid values,
// rewards, requests, banner sizes and the kinds of ad unit.

#include <cstdint>
#include <string>
#include <vector>

namespace adsdk {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

const char* FormatName(AdFormat format);

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

// What an impression earned: an amount in millionths of the currency unit.
struct AdValue {
  std::string CurrencyCode;
  std::int64_t Value = 0;
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class AdPosition { Top, Bottom, Center };
enum class ScreenOrientation { Portrait, Landscape };

// A banner's size in screen points.
struct AdSize {
  int width = 0;
  int height = 0;
  // The anchored adaptive banner for the orientation at `width` points: a strip about
  // an eighth of the width high, as the ad networks size them.
  static AdSize AnchoredAdaptive(ScreenOrientation orientation, int width);
};

}  // namespace adsdk
