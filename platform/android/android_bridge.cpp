/*
 * Answers the Android queries from the bridge's own fields, each going through RequireBridge
 * first, so a bridge switched off throws instead of answering.
 */
#include "platform/android/android_bridge.h"

namespace platform {

void AndroidBridge::RequireBridge() const {
  if (!available) throw AndroidBridgeError("no Android bridge on this platform");
}

BuildVersion AndroidBridge::OpenBuildVersion() const {
  RequireBridge();
  return buildVersion;
}

std::string AndroidBridge::CurrentActivity() const {
  RequireBridge();
  return activity;
}

std::string AndroidBridge::PackageVersionName() const {
  // Called only for its check: the activity is discarded, and an unavailable bridge throws here.
  CurrentActivity();
  return versionName;
}

std::string AndroidBridge::AdvertisingIdOf(const std::string& /*activity*/) const {
  RequireBridge();
  if (!advertisingId) throw AndroidBridgeError("no advertising identifier service on this device");
  return *advertisingId;
}

}  // namespace platform
