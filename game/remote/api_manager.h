#pragma once
// API_Manager: the remote-services component of the first scene, kept across scene
// loads. From its wake it looks up the device's public IP, fetches the game
// configuration (retried every 3 s of game time after a failed request) and uploads
// the advertising identifier. A parsed configuration is the ad system's start signal.
// The run's results live in static fields; they are cleared when the live instance
// goes with its world, so a new world starts a new run. What the driver counts of the
// run lives in the world's RemoteRunCounts.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/remote/global_game_data.h"
#include "platform/android/android_bridge.h"
#include "platform/http/http_request.h"

#include <memory>
#include <optional>
#include <random>
#include <string>

namespace QUORIN::ZQ {

class API_Manager : public engine::Component {
 public:
  static inline engine::Ref<API_Manager> instance;
  bool EditorRewardAdSucceeds = true;
  static inline std::optional<std::string> user_ip;
  static inline std::string advertising_id;
  static inline std::string user_agent;
  static inline std::string GAME_ID = "53";
  // Readable by everyone, written only by the configuration fetch.
  static inline std::shared_ptr<const GlobalGameData> GameData;
  static inline std::optional<platform::BuildVersion> versionInfo;
  static inline std::optional<std::mt19937> rand1;
  static inline std::optional<std::mt19937> rand2;
  static inline int ms = 0;

  void Awake() override;
  void OnDestroy() override;

  // The IP lookup, then the configuration fetch.
  void LoadAPIData();
  void LoadGlobalGameData();
  // Reads the advertising identifier (empty when unavailable) and uploads it.
  void LoadAndSaveAdvertisingID();

  static const std::optional<std::string>& USER_IP() { return user_ip; }
  static void SetUSER_IP(std::string ip) { user_ip = std::move(ip); }
  static const std::string& ADVERTISING_ID() { return advertising_id; }
  static void SetADVERTISING_ID(std::string id) { advertising_id = std::move(id); }
  // Built (and logged) on first use, then cached.
  static std::string USER_AGENT();
  static std::string AndroidAdvertiserId();
  static std::string GetVersionName();
  static std::string GetRandomCB();

  // The fields of the build-version class; each throws when it cannot be read.
  static std::string BASE_OS();
  static std::string CODENAME();
  static std::string INCREMENTAL();
  static int PREVIEW_SDK_INT();
  static std::string RELEASE();
  static std::string SDK();
  static int SDK_INT();
  static std::string SECURITY_PATCH();

 private:
  void InitialLoad();
  void LoadAndSaveIP();
  void UploadAdvID();
  void OnGlobalGameData(const std::string& text);
  void OnGlobalGameDataFailed(const platform::HttpFailure& failure);
  void LogUnusableReply(const std::string& reason);
  static void ResetRun();
};

// The two reply rules for the device's address: the text after the first colon,
// without its first character and the last `dropAtEnd` characters; absent when the
// text has no colon or that piece is too short.
std::optional<std::string> AddressFromReply(const std::string& reply, std::size_t dropAtEnd);

}  // namespace QUORIN::ZQ
