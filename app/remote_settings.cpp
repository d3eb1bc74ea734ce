/*
 * Resolves each remote address and HTTP option in turn, a command-line value winning over the
 * stored setting, and hands the results to two world services. Addresses go straight into the
 * hosts service, while the HTTP values are gathered in one struct, whose initial timeouts double
 * as the fallbacks. A refused stored value is logged and dropped, so start-up goes on.
 */
#include "app/remote_settings.h"

#include "game/core/playable_range.h"
#include "game/remote/remote_hosts.h"
#include "platform/http/http_request.h"
#include "platform/http/web_requests.h"

#include <cmath>
#include <string>

namespace app {

namespace {

constexpr float kLongestTimeoutSeconds = 24 * 60 * 60;

std::string Address(engine::World& world, const std::optional<std::string>& given, const char* key) {
  if (given) return *given;
  const std::string stored = world.settings().GetString(key);
  if (stored.empty() || platform::IsWebAddress(stored)) return stored;
  world.log().Write(std::string("Setting ") + key + " is not an http:// or https:// address, ignored: " + stored);
  return "";
}

// Seconds from the command line, else the setting (a float or an int), else `fallback`.
long Milliseconds(engine::World& world, std::optional<float> given, const char* key, long fallback) {
  const engine::Settings& settings = world.settings();
  float seconds = 0;
  if (given) {
    seconds = *given;
  } else if (settings.HasKey(key)) {
    seconds = settings.GetFloat(key, NAN);
    // The NAN default marks a value GetFloat did not supply, so one stored as an int, say 30, is
    // then read here.
    if (std::isnan(seconds)) seconds = static_cast<float>(settings.GetInt(key, 0));
    // Written as a negation so that NaN, which fails the comparison, is refused along with zero,
    // negatives and infinity.
    if (!(seconds > 0 && std::isfinite(seconds))) {
      world.log().Write(std::string("Setting ") + key + " must be seconds above 0, ignored");
    }
  }
  if (!(seconds > 0 && std::isfinite(seconds))) return fallback;
  // Far past any real wait, and still a count of milliseconds the HTTP client can take.
  seconds = HeldInRange(seconds, {0.0f, kLongestTimeoutSeconds}, std::string("Setting ") + key, world.log());
  // Multiplied in double: 2.5 seconds gives 2500, and the one-day cap gives 86400000, which fits a
  // 32-bit long.
  return std::lround(static_cast<double>(seconds) * 1000);
}

}  // namespace

void ApplyRemoteSettings(engine::World& world, const AppOptions& options) {
  RemoteHosts& hosts = world.Service<RemoteHosts>();
  hosts.configurationHost = Address(world, options.configHost, "remote.config_host");
  hosts.deviceReportingHost = Address(world, options.deviceHost, "remote.device_host");
  hosts.probeAddress = Address(world, options.probeUrl, "remote.probe_url");

  platform::HttpSettings http;
  if (options.caFile) {
    http.caFile = options.caFile->string();
  } else if (std::string stored = world.settings().GetString("http.ca_file"); !stored.empty()) {
    http.caFile = stored;
  }
  http.connectTimeoutMs = Milliseconds(world, options.connectTimeout, "http.connect_timeout", http.connectTimeoutMs);
  http.totalTimeoutMs = Milliseconds(world, options.httpTimeout, "http.timeout", http.totalTimeoutMs);
  auto& requests = world.Service<platform::WebRequests>();
  requests.Configure(http);
  // Logging is on by default; the option can switch it off but cannot override a stored 0.
  requests.SetLogging(!options.noRequestLog && world.settings().GetInt("http.log_requests", 1) != 0);
}

}  // namespace app
