/*
 * Pins the user agent, random text and build fields that API_Manager derives from the Android
 * bridge. Its results are kept in statics, so what one call stores is seen by the next. The
 * fixture fills in the bridge before adding the manager, then clears the log so that a test finds
 * just the lines its own calls write.
 */
#include "game/remote/api_manager.h"
#include "game/remote/remote_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using QUORIN::ZQ::API_Manager;
using remote_test::RemoteWorld;

class UserAgentTest : public ::testing::Test {
 protected:
  UserAgentTest() {
    auto& bridge = remote.world.Service<platform::AndroidBridge>();
    bridge.versionName = "1.0.3";
    bridge.buildVersion.RELEASE = "12";
    remote.AddApiManager();
    remote.world.log().Clear();
  }

  RemoteWorld remote;
};

TEST_F(UserAgentTest, WorkedExample) {
  EXPECT_EQ(API_Manager::USER_AGENT(), "Murkle+Arena%2f1.0.3+%28Linux%3b+Android+12%29+ExoPlayerLib%2fF2.11");
  // The logged text still has plain parentheses: they are replaced by %28 and %29 after the rest
  // is encoded, with one line for each kind found.
  const std::deque<std::string> expected = {
      "user agent: Murkle+Arena%2f1.0.3+(Linux%3b+Android+12)+ExoPlayerLib%2fF2.11", "user agent: contains (",
      "user agent: contains )"};
  EXPECT_EQ(remote.world.log().Lines(), expected);
}

TEST_F(UserAgentTest, BuiltOnceThenCachedWithoutNewLines) {
  const std::string first = API_Manager::USER_AGENT();
  const size_t lines = remote.world.log().Lines().size();
  EXPECT_EQ(API_Manager::USER_AGENT(), first);
  EXPECT_EQ(remote.world.log().Lines().size(), lines);
}

TEST_F(UserAgentTest, ParenthesesOfTheReleaseAreReplacedToo) {
  remote.world.Service<platform::AndroidBridge>().buildVersion.RELEASE = "13 (beta)";
  // The release changed after the fixture added the manager, so the handle is opened again before
  // the text is built.
  API_Manager::versionInfo = remote.world.Service<platform::AndroidBridge>().OpenBuildVersion();
  EXPECT_EQ(API_Manager::USER_AGENT(),
            "Murkle+Arena%2f1.0.3+%28Linux%3b+Android+13+%28beta%29%29+ExoPlayerLib%2fF2.11");
  // Two lines although the text now holds two pairs: one per kind of parenthesis, not per
  // occurrence.
  EXPECT_EQ(remote.LinesStartingWith("user agent: contains"), 2);
}

TEST_F(UserAgentTest, WithoutTheBridgeTheUserAgentFails) {
  remote.world.Service<platform::AndroidBridge>().available = false;
  EXPECT_THROW(API_Manager::USER_AGENT(), platform::AndroidBridgeError);
  // A failed build leaves the cache empty, so no partial text is kept.
  EXPECT_TRUE(API_Manager::user_agent.empty());
}

TEST_F(UserAgentTest, RandomTextAddsTheSaturatedClockAndTwoDrawsWithWrapAround) {
  API_Manager::rand1 = std::mt19937(11);
  API_Manager::rand2 = std::mt19937(12);
  std::mt19937 first(11), second(12);
  std::uniform_int_distribution<int> draw(0, std::numeric_limits<int>::max() - 1);
  // Unsigned addition wraps modulo 2^32 where signed overflow would be undefined; a sum of
  // 2147483648, for example, reads as -2147483648 after the cast.
  const std::uint32_t sum =
      std::uint32_t{2147483647} + static_cast<std::uint32_t>(draw(first)) + static_cast<std::uint32_t>(draw(second));
  EXPECT_EQ(API_Manager::GetRandomCB(), std::to_string(static_cast<std::int32_t>(sum)));
  EXPECT_EQ(API_Manager::ms, std::numeric_limits<int>::max());
}

TEST_F(UserAgentTest, BuildFieldsComeFromTheOpenedHandle) {
  EXPECT_EQ(API_Manager::RELEASE(), "12");
  EXPECT_EQ(API_Manager::SDK_INT(), platform::BuildVersion().SDK_INT);
  EXPECT_EQ(API_Manager::GetVersionName(), "1.0.3");
}

}  // namespace
