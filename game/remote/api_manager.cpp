/*
 * Gathers the remote data of a run: the public address and the advertising identifier go through
 * one host, the configuration comes from another. InitialLoad opens the build version before it
 * sends a request, because handling a configuration builds the user agent, which needs RELEASE.
 * Replies arrive in callbacks that fill the static fields, and a usable configuration ends by
 * starting the ad system. Static helpers that need the world reach it through `instance` and throw
 * when none is live.
 */
#include "game/remote/api_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ads/zq_global_ref.h"
#include "game/remote/remote_hosts.h"
#include "game/remote/remote_run_counts.h"
#include "platform/http/url_escape.h"
#include "platform/http/web_requests.h"
#include "platform/json/json_node.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace QUORIN::ZQ {

namespace {

constexpr float kRetrySeconds = 3;

engine::World& RunWorld() {
  if (!API_Manager::instance) throw std::logic_error("no live API_Manager");
  return API_Manager::instance->world();
}

// The build fields are read through this guard, so asking for one before InitialLoad has opened
// them, or after ResetRun, throws instead of dereferencing an empty optional.
const platform::BuildVersion& VersionInfo() {
  if (!API_Manager::versionInfo) throw platform::AndroidBridgeError("the build information is not open");
  return *API_Manager::versionInfo;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty: an empty text matches everywhere and the loop would
  // not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Milliseconds from 1970-01-01 00:00 local time to now in local time.
std::int64_t LocalMillisecondsSince1970() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  // tm_gmtoff is the local offset from UTC in seconds: at UTC+2 it is 7200, which adds 7,200,000
  // milliseconds.
  return sinceEpoch.count() + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

int NextNonNegative(std::mt19937& generator) {
  // Both bounds are inclusive, so results run from 0 to 2147483646.
  return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max() - 1)(generator);
}

std::mt19937 FreshGenerator() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937(seed);
}

platform::HttpRequest LoggedRequest(platform::HttpMethod method, std::string url) {
  platform::HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.logRequest = true;
  return request;
}

}  // namespace

std::optional<std::string> AddressFromReply(const std::string& reply, std::size_t dropAtEnd) {
  const std::size_t first = reply.find(':');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = reply.find(':', first + 1);
  // The piece stops before a second colon or at the end of the text. For {"ip":"abc"} it is "abc"}
  // with both quotes, and a dropAtEnd of 2 leaves abc.
  const std::string piece =
      reply.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  // Keeps the unsigned subtraction below from wrapping. With a dropAtEnd of 2, a piece of exactly
  // 3 characters passes and gives an empty string rather than nullopt.
  if (piece.size() < 1 + dropAtEnd) return std::nullopt;
  return piece.substr(1, piece.size() - 1 - dropAtEnd);
}

void API_Manager::Awake() {
  // A later copy must leave before it touches the statics, which belong to the first instance's
  // run.
  if (!world().KeepFirstInstance(*this)) return;
  instance = this;
  // OnGlobalGameDataFailed schedules its retry by this name, so the two strings must match.
  DefineOperation("LoadGlobalGameData", [this] { LoadGlobalGameData(); });
  InitialLoad();
}

void API_Manager::OnDestroy() {
  // A rejected copy is destroyed too; the check stops it from wiping the live run's results.
  if (instance == this) ResetRun();
}

void API_Manager::ResetRun() {
  instance = nullptr;
  user_ip.reset();
  advertising_id.clear();
  user_agent.clear();
  // Repeats the default in the header, so the two must change together.
  GAME_ID = "53";
  GameData.reset();
  versionInfo.reset();
  rand1.reset();
  rand2.reset();
  ms = 0;
}

void API_Manager::InitialLoad() {
  try {
    versionInfo = world().Service<platform::AndroidBridge>().OpenBuildVersion();
  } catch (const std::exception& e) {
    world().log().Write(std::string("API_Manager: no requests sent, the build information cannot be read: ") +
                        e.what());
    return;
  }
  LoadAndSaveIP();
  LoadGlobalGameData();
  LoadAndSaveAdvertisingID();
}

void API_Manager::LoadAPIData() {
  LoadAndSaveIP();
  LoadGlobalGameData();
}

void API_Manager::LoadGlobalGameData() {
  const std::string& host = world().Service<RemoteHosts>().configurationHost;
  world().Service<platform::WebRequests>().Send(
      LoggedRequest(platform::HttpMethod::Get, RemoteHosts::Join(host, "/video_games/production/" + GAME_ID)), this,
      [this](const std::string& text) { OnGlobalGameData(text); },
      [this](const platform::HttpFailure& failure) { OnGlobalGameDataFailed(failure); });
}

void API_Manager::OnGlobalGameData(const std::string& text) {
  engine::Log& log = world().log();
  try {
    log.Write("ggd: " + text);
    const platform::JsonNode root = platform::JsonNode::Parse(text);
    if (!root.IsObject()) throw platform::JsonError("the document is not a JSON object");
    GameData = std::make_shared<const GlobalGameData>(root);
    // GameData is already stored here, while ToString throws when the game list is empty. Such a
    // reply therefore leaves GameData set but goes to the catch before the ad start.
    log.Write("ggd parsed: " + GameData->ToString());
    // Fills the user agent cache before the ad system starts; a throw in here also skips that
    // start.
    log.Write("USER_AGENT: " + USER_AGENT());
    ZQ_GlobalRef::Init(world());
    ++world().Service<RemoteRunCounts>().adStartSignals;
  } catch (const std::exception& e) {
    LogUnusableReply(e.what());
  }
}

void API_Manager::OnGlobalGameDataFailed(const platform::HttpFailure& failure) {
  // A reply that came but was refused would come the same way again: like a reply
  // that cannot be parsed, it ends the fetching for this run.
  if (failure.replyRefused) {
    LogUnusableReply(failure.message);
    return;
  }
  ++world().Service<RemoteRunCounts>().configurationFailures;
  world().log().Write("qv: normal ad error on request: " + failure.message + "\n, ");
  // A retry that fails the same way comes back here and schedules the next one, so the number of
  // attempts has no limit.
  Invoke("LoadGlobalGameData", kRetrySeconds);
}

void API_Manager::LogUnusableReply(const std::string& reason) {
  // No stack trace is available here, so that part of the line stays empty.
  world().log().Write("error while fetching global game data: " + reason + "; ");
}

void API_Manager::LoadAndSaveIP() {
  const std::string& host = world().Service<RemoteHosts>().deviceReportingHost;
  world().Service<platform::WebRequests>().Send(
      LoggedRequest(platform::HttpMethod::Get, RemoteHosts::Join(host, "/ipAddress")), this,
      [this](const std::string& text) {
        world().log().Write("ip: " + text);
        // Two closing characters are dropped here but one in UploadAdvID, so each number follows
        // its own reply's format. A reply that does not fit leaves user_ip as it was.
        if (auto address = AddressFromReply(text, 2)) user_ip = std::move(*address);
      },
      nullptr);
}

void API_Manager::LoadAndSaveAdvertisingID() {
  // The field must be set first, as UploadAdvID reads it from there; an empty identifier is
  // uploaded all the same.
  advertising_id = AndroidAdvertiserId();
  UploadAdvID();
}

void API_Manager::UploadAdvID() {
  const std::string& host = world().Service<RemoteHosts>().deviceReportingHost;
  platform::HttpRequest request =
      LoggedRequest(platform::HttpMethod::Post, RemoteHosts::Join(host, "/store-device-id"));
  request.contentType = std::string(platform::kFormContentType);
  request.body = platform::UrlEncodedForm({{"radio_id", "9999"}, {"device_id", advertising_id}});
  world().Service<platform::WebRequests>().Send(
      std::move(request), this,
      [this](const std::string& text) {
        world().log().Write("ip: " + text);
        // The address lookup writes user_ip as well, so whichever fitting reply arrives last
        // decides its value.
        if (auto address = AddressFromReply(text, 1)) user_ip = std::move(*address);
      },
      nullptr);
}

std::string API_Manager::AndroidAdvertiserId() {
  // Stays outside the try: without a live instance there is no log to write to, so that throw goes
  // to the caller.
  engine::World& world = RunWorld();
  try {
    const auto& bridge = world.Service<platform::AndroidBridge>();
    return bridge.AdvertisingIdOf(bridge.CurrentActivity());
  } catch (const std::exception& e) {
    world.log().Write(std::string("error fetching adv id: ") + e.what());
    return "";
  }
}

std::string API_Manager::GetVersionName() { return RunWorld().Service<platform::AndroidBridge>().PackageVersionName(); }

std::string API_Manager::USER_AGENT() {
  // Empty means not built yet; ResetRun empties it again for the next run.
  if (!user_agent.empty()) return user_agent;
  engine::Log& log = RunWorld().log();
  const std::string text =
      "Murkle Arena/" + GetVersionName() + " (Linux; Android " + RELEASE() + ") ExoPlayerLib/F2.11";
  user_agent = platform::EscapeUrlComponent(text);
  log.Write("user agent: " + user_agent);
  // Parentheses still present after the escaping are encoded by hand. The cached string itself is
  // changed, so later calls return it with %28 and %29 in place.
  if (user_agent.find('(') != std::string::npos) {
    log.Write("user agent: contains (");
    ReplaceAll(user_agent, "(", "%28");
  }
  if (user_agent.find(')') != std::string::npos) {
    log.Write("user agent: contains )");
    ReplaceAll(user_agent, ")", "%29");
  }
  return user_agent;
}

std::string API_Manager::GetRandomCB() {
  const std::int64_t now = LocalMillisecondsSince1970();
  // Milliseconds since 1970 outgrow an int after about 25 days, so a present-day clock is clamped
  // to 2147483647 and the variation in the result comes from the two generators.
  ms =
      static_cast<int>(std::clamp<std::int64_t>(now, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // Seeded once per run and then advanced, so repeated calls draw further numbers from the same
  // sequence.
  if (!rand1) rand1 = FreshGenerator();
  if (!rand2) rand2 = FreshGenerator();
  // Added with 32-bit wrap-around, as the text may be negative.
  const std::uint32_t sum = static_cast<std::uint32_t>(ms) + static_cast<std::uint32_t>(NextNonNegative(*rand1)) +
                            static_cast<std::uint32_t>(NextNonNegative(*rand2));
  // Going back to signed can turn the sum negative: 2147483647 + 1 + 0 prints as -2147483648.
  return std::to_string(static_cast<std::int32_t>(sum));
}

std::string API_Manager::BASE_OS() { return VersionInfo().BASE_OS; }
std::string API_Manager::CODENAME() { return VersionInfo().CODENAME; }
std::string API_Manager::INCREMENTAL() { return VersionInfo().INCREMENTAL; }
int API_Manager::PREVIEW_SDK_INT() { return VersionInfo().PREVIEW_SDK_INT; }
std::string API_Manager::RELEASE() { return VersionInfo().RELEASE; }
std::string API_Manager::SDK() { return VersionInfo().SDK; }
int API_Manager::SDK_INT() { return VersionInfo().SDK_INT; }
std::string API_Manager::SECURITY_PATCH() { return VersionInfo().SECURITY_PATCH; }

}  // namespace QUORIN::ZQ
