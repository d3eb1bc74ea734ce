/*
 * An ad aged exactly four hours is already stale, and one without a load time is never available.
 */
#include "game/ads/admob_open_app.h"

bool AdmobOpenApp::IsAdAvailable() const {
  return ad && loadTime && std::chrono::system_clock::now() - *loadTime < kLifetime;
}
