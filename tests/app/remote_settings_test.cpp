/*
 * Checks how stored settings and command-line options become the hosts and HTTP limits that a
 * world's services use. Each test fills the settings of a new world, applies them once, then reads
 * the services and the log. Good values pass silently, while a bad or oversized one leaves a line
 * in the log.
 */
#include "app/remote_settings.h"

#include "game/remote/remote_hosts.h"
#include "platform/http/web_requests.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(RemoteSettings, TheSettingsFileServesWhereTheCommandLineIsSilent) {
  engine::World world;
  // Echo off still leaves the lines in the log, where these tests count them.
  world.log().SetEcho(false);
  world.settings().SetString("remote.config_host", "http://127.0.0.1:1");
  world.settings().SetString("remote.device_host", "https://127.0.0.1:2");
  world.settings().SetString("http.ca_file", "/tmp/ca.pem");
  // Timeouts are stored in seconds and used in milliseconds: 4 becomes 4000, and 1.5 below becomes
  // 1500. Whole and fractional numbers are both accepted.
  world.settings().SetInt("http.timeout", 4);
  world.settings().SetFloat("http.connect_timeout", 1.5f);
  world.settings().SetInt("http.log_requests", 0);
  AppOptions options;
  // Only the device host is given in both places; the configuration host has to come from the
  // settings.
  options.deviceHost = "http://127.0.0.1:3";
  ApplyRemoteSettings(world, options);

  const RemoteHosts& hosts = world.Service<RemoteHosts>();
  EXPECT_EQ(hosts.configurationHost, "http://127.0.0.1:1");
  EXPECT_EQ(hosts.deviceReportingHost, "http://127.0.0.1:3") << "the command line wins";
  EXPECT_EQ(hosts.probeAddress, "");
  const auto& requests = world.Service<platform::WebRequests>();
  EXPECT_EQ(requests.settings().caFile, "/tmp/ca.pem");
  EXPECT_EQ(requests.settings().totalTimeoutMs, 4000);
  EXPECT_EQ(requests.settings().connectTimeoutMs, 1500);
  EXPECT_FALSE(requests.logging());
  EXPECT_TRUE(world.log().Lines().empty());
}

TEST(RemoteSettings, BadStoredValuesAreLoggedAndLeftOut) {
  engine::World world;
  world.log().SetEcho(false);
  // One bad value of each kind: a scheme that is not accepted, a negative time, and a word where a
  // number belongs. Each accounts for one of the three log lines.
  world.settings().SetString("remote.probe_url", "ftp://127.0.0.1/probe");
  world.settings().SetFloat("http.timeout", -2);
  world.settings().SetString("http.connect_timeout", "soon");
  ApplyRemoteSettings(world, AppOptions{});

  EXPECT_EQ(world.Service<RemoteHosts>().probeAddress, "");
  // Comparing with a default-constructed HttpSettings keeps the test right if the default limits
  // change.
  const platform::HttpSettings defaults;
  const auto& requests = world.Service<platform::WebRequests>();
  EXPECT_EQ(requests.settings().totalTimeoutMs, defaults.totalTimeoutMs);
  EXPECT_EQ(requests.settings().connectTimeoutMs, defaults.connectTimeoutMs);
  EXPECT_TRUE(requests.logging());
  EXPECT_EQ(world.log().Lines().size(), 3u);
}

// A timeout no request needs would overflow the client's count of milliseconds and
// switch the timeout off; it is held to a day.
TEST(RemoteSettings, AStoredTimeoutPastADayIsHeldToADay) {
  engine::World world;
  world.log().SetEcho(false);
  world.settings().SetFloat("http.timeout", 3e38f);
  ApplyRemoteSettings(world, AppOptions{});

  // A day is 86,400 s, or 86,400,000 ms, which fits a 32-bit int. Unlike the negative timeout
  // above, which falls back to the default, too large a value is cut to the limit.
  EXPECT_EQ(world.Service<platform::WebRequests>().settings().totalTimeoutMs, 86400000);
  ASSERT_EQ(world.log().Lines().size(), 1u);
  EXPECT_EQ(world.log().Lines()[0], "Setting http.timeout = 3e+38 is outside 0..86400; using 86400");
}

}  // namespace
}  // namespace app
