#pragma once
// AndroidBridge: what the game asks of the Android system (the build-version class, the
// current activity and its package's version name, the advertising identifier). On the
// desktop it is a stand-in: the build fields describe a fixed device, the version name
// is the game's own version, and there is no advertising identifier, so reading it
// fails as it does on a phone without Play services. A test may change every value, or
// switch the bridge off to play a platform that has none.

#include "engine/core/world.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// The game's own version, reported as the package's version name.
inline constexpr const char* kGameVersion = "0.1.0";

class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The static fields of "android.os.Build$VERSION".
struct BuildVersion {
  std::string BASE_OS;
  std::string CODENAME = "REL";
  std::string INCREMENTAL = "desktop";
  int PREVIEW_SDK_INT = 0;
  std::string RELEASE = "12";
  std::string SDK = "31";
  int SDK_INT = 31;
  std::string SECURITY_PATCH;
};

class AndroidBridge : public engine::WorldService {
 public:
  explicit AndroidBridge(engine::World&) {}

  bool available = true;
  BuildVersion buildVersion;
  std::string activity = "murkle-arena";
  std::string versionName = kGameVersion;
  std::optional<std::string> advertisingId;

  // Each throws AndroidBridgeError when the bridge or the value is not there.
  BuildVersion OpenBuildVersion() const;
  std::string CurrentActivity() const;
  // The version name of the current activity's own package.
  std::string PackageVersionName() const;
  std::string AdvertisingIdOf(const std::string& activity) const;

 private:
  void RequireBridge() const;
};

}  // namespace platform
