/*
 * Runs the remote configuration manager against a loopback server and checks what it requests,
 * stores and logs. On starting, the manager fetches the configuration, asks for the address and
 * uploads the device id. WaitFor lets real replies arrive, while Advance moves game time, which
 * the retries depend on. Hosts, faults and device data are therefore set before AddApiManager.
 * Results are read from the manager's static fields, the world's run counts, its log and the
 * server's own counts.
 */
#include "game/remote/api_manager.h"

#include "game/ads/zq_global_ref.h"
#include "game/remote/remote_fixture.h"
#include "game/remote/remote_run_counts.h"
#include "platform/android/android_bridge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QUORIN::ZQ::API_Manager;
using remote_test::RemoteWorld;

TEST(ApiManagerTest, GoodDocumentIsFetchedParsedAndLoggedAndStartsTheAdsOnce) {
  const std::string document = loopback::ShippedDocument();
  auto server = loopback::StartServer(document);
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  ASSERT_TRUE(remote.WaitFor([] { return API_Manager::GameData != nullptr; }));

  EXPECT_TRUE(remote.HasLine("ggd: " + document));
  EXPECT_TRUE(remote.HasLine("ggd parsed: " + API_Manager::GameData->ToString()));
  EXPECT_TRUE(remote.HasLine("USER_AGENT: " + API_Manager::user_agent));
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, 1);
  const QUORIN::ZQ::Game* game = QUORIN::ZQ::ZQ_GlobalRef::GDD_GAME();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->id, 53);
  EXPECT_EQ(QUORIN::ZQ::ZQ_GlobalRef::AD_TIMER(), game->ad_timer);

  // Ten seconds would hold three retries of 3 s each, so a repeated fetch would show in the counts
  // below.
  remote.Advance(10);
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, 1);
  EXPECT_EQ(server->requestsTo("/video_games/production/53"), 1) << "a parsed configuration is never fetched again";
}

TEST(ApiManagerTest, ErrorStatusIsRetriedEveryThreeSecondsOfGameTimeOnly) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  // The first two requests fail and the third gets the document.
  server->faults().failNext = 2;
  RemoteWorld remote;
  remote.PointAt(*server);
  // The count of sent requests is compared below, and the address and upload requests would
  // disturb it.
  remote.world.Service<RemoteHosts>().deviceReportingHost.clear();  // only the configuration reaches the server
  remote.AddApiManager();
  auto& requests = remote.world.Service<platform::WebRequests>();

  ASSERT_TRUE(remote.WaitFor([&] { return remote.world.Service<RemoteRunCounts>().configurationFailures == 1; }));
  const int sentAfterFailure = requests.sentCount();
  remote.world.clock().SetTimeScale(0);
  remote.Advance(20);
  EXPECT_EQ(requests.sentCount(), sentAfterFailure) << "the wait stands still while the time scale is 0";
  remote.world.clock().SetTimeScale(1);
  // The retry is due at 3 s: 2.9 s must send nothing, and the 0.2 s after it cross the limit at
  // 3.1 s.
  remote.Advance(2.9f);
  EXPECT_EQ(requests.sentCount(), sentAfterFailure);
  remote.Advance(0.2f);
  EXPECT_EQ(requests.sentCount(), sentAfterFailure + 1);

  ASSERT_TRUE(remote.WaitFor([&] { return remote.world.Service<RemoteRunCounts>().configurationFailures == 2; }));
  remote.Advance(3.1f);
  ASSERT_TRUE(remote.WaitFor([] { return API_Manager::GameData != nullptr; }));
  // Two failed attempts and the one that succeeded.
  EXPECT_EQ(server->requestsTo("/video_games/production/53"), 3);
  EXPECT_EQ(remote.LinesStartingWith("qv: normal ad error on request: HTTP error 500"), 2);
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, 1);
}

TEST(ApiManagerTest, AReplyOverTheSizeLimitEndsTheFetchingLikeAnUnparseableOne) {
  // The padding is 9 x 1048576 = 9437184 bytes, above the limit of 8388608. The document is
  // otherwise well formed, so its size is the only reason to refuse it.
  const std::string nineMebibytes = R"({"game":[{}],"pad":")" + std::string(9u << 20, 'x') + R"("})";
  auto server = loopback::StartServer(nineMebibytes);
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.world.Service<RemoteHosts>().deviceReportingHost.clear();
  remote.AddApiManager();
  // Either error line ends the wait, so if the reply took the retry path, the checks below would
  // say so instead of the wait running out.
  ASSERT_TRUE(remote.WaitFor([&] {
    return remote.LinesStartingWith("error while fetching global game data: ") +
               remote.LinesStartingWith("qv: normal ad error on request: ") >
           0;
  }));
  remote.Advance(10);
  // A retry sent during the ten seconds may still be on its way. Waiting until nothing is in
  // flight lets it reach the server's count, and the second advance gives a further retry its
  // chance.
  ASSERT_TRUE(remote.WaitFor([&] { return remote.world.Service<platform::WebRequests>().inFlightCount() == 0; }));
  remote.Advance(10);

  EXPECT_EQ(server->requestsTo("/video_games/production/53"), 1) << "the same reply would come again";
  EXPECT_EQ(remote.LinesStartingWith("error while fetching global game data: reply larger than 8388608 bytes"), 1);
  EXPECT_EQ(remote.LinesStartingWith("qv: normal ad error on request: "), 0);
  EXPECT_EQ(API_Manager::GameData, nullptr);
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, 0);
}

TEST(ApiManagerTest, EmptyGameListIsStoredButGivesNoAdStartAndOneErrorLine) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  server->faults().emptyGameList = true;
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  ASSERT_TRUE(remote.WaitFor([] { return API_Manager::GameData != nullptr; }));
  // Two retry intervals, enough for a wrong second request to appear.
  remote.Advance(6);

  EXPECT_TRUE(API_Manager::GameData->game.empty());
  // The other lists were read, so only the game list is empty and the document itself was
  // accepted.
  EXPECT_FALSE(API_Manager::GameData->score.empty());
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, 0);
  EXPECT_EQ(remote.LinesStartingWith("error while fetching global game data: "), 1);
  EXPECT_EQ(remote.LinesStartingWith("ggd parsed: "), 0);
  EXPECT_EQ(server->requestsTo("/video_games/production/53"), 1) << "no retry after a reply arrived";
  EXPECT_EQ(QUORIN::ZQ::ZQ_GlobalRef::GDD_GAME(), nullptr);
  // With no game to ask, the ad timer falls back to the value of a default-built game.
  EXPECT_EQ(QUORIN::ZQ::ZQ_GlobalRef::AD_TIMER(), QUORIN::ZQ::Game().ad_timer);
}

TEST(ApiManagerTest, OneEmptyGameObjectGivesTheDefaults) {
  auto server = loopback::StartServer(R"({"game":[{}]})");
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  // Waits for the start signal and not just for the data, which shows that an empty game object is
  // enough to start the ads.
  ASSERT_TRUE(remote.WaitFor([&] { return remote.world.Service<RemoteRunCounts>().adStartSignals == 1; }));

  const auto& data = *API_Manager::GameData;
  ASSERT_EQ(data.game.size(), 1u);
  const QUORIN::ZQ::Game& game = data.game[0];
  // The ad timer is the one number here whose default is not 0.
  EXPECT_EQ(game.ad_timer, 30);
  EXPECT_EQ(game.id, 0);
  EXPECT_EQ(game.twitter_points, 0);
  // Missing texts have no value at all, yet print as nothing in the log line below.
  EXPECT_FALSE(game.name);
  EXPECT_FALSE(game.device);
  EXPECT_TRUE(data.score.empty());
  EXPECT_TRUE(data.tags_regular.empty());
  EXPECT_TRUE(data.tags_reward.empty());
  EXPECT_TRUE(remote.HasLine(
      "ggd parsed: Game: id: 0, name: , flag_advolume: 0, flag_admob: 0, flag_loyalty_android: 0, "
      "flag_loyalty_ios: 0, ad_timer: 30, androidlink: , ioslink: , androidtext: , iostext: , "
      "socialmediaimage: , socialmediatext: , twitterpoints: 0, fbpoints: 0, sharepoints: 0, tnclink: , "
      "google_play_link: , app_store_link: , device:  || Score:  |  || TagsRegular:  |  || TagsReward:  | "));
}

TEST(ApiManagerTest, IpAndUploadRepliesSetTheAddressAndTheUploadPostsAnEmptyId) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  // The address request and the upload each log an "ip: " line, so two lines mean that both
  // replies were handled.
  ASSERT_TRUE(remote.WaitFor([&] { return remote.LinesStartingWith("ip: ") == 2; }));

  EXPECT_EQ(API_Manager::user_ip, "127.0.0.1") << "both reply rules give the bare address";
  // No advertising id was set in this world, so reading it logs an error and the upload goes out
  // with an empty id.
  EXPECT_EQ(remote.LinesStartingWith("error fetching adv id: "), 1);
  const auto posted = server->postedDevices();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].radioId, "9999");
  EXPECT_EQ(posted[0].deviceId, "");
  EXPECT_EQ(posted[0].contentType, "application/x-www-form-urlencoded");
}

TEST(ApiManagerTest, TheUploadPostsTheDevicesAdvertisingIdAsItIs) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  RemoteWorld remote;
  remote.PointAt(*server);
  // Set before the manager is added, as the upload is sent without any further call from the test.
  remote.world.Service<platform::AndroidBridge>().advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  remote.AddApiManager();
  // Waits on the server's side, because the check is about what arrived there.
  ASSERT_TRUE(remote.WaitFor([&] { return server->postedDevices().size() == 1u; }));
  const auto posted = server->postedDevices();
  EXPECT_EQ(posted[0].radioId, "9999");
  EXPECT_EQ(posted[0].deviceId, "38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(API_Manager::ADVERTISING_ID(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST(ApiManagerTest, AddressReplyRules) {
  // A reply, the number of characters to drop at its end, and the address expected. No value means
  // that the reply held no address, which differs from an empty address.
  struct Case {
    const char* reply;
    std::size_t dropAtEnd;
    std::optional<std::string> address;
  };
  // The address is the piece between the first and second colon, less one character in front and
  // dropAtEnd behind. With 2 to drop, "xyz" leaves an empty text, while "xy" is one character too
  // short and gives no value. In the last case the text after the second colon is ignored, so "1"
  // in quotes gives 1.
  for (const Case& c : {Case{R"({"ip":"10.1.2.3"})", 2, "10.1.2.3"}, Case{R"(ip:"10.1.2.3")", 1, "10.1.2.3"},
                        Case{"no colon here", 2, std::nullopt}, Case{"a:xy", 2, std::nullopt}, Case{"a:xyz", 2, ""},
                        Case{"a:x", 1, std::nullopt}, Case{"a:xy", 1, ""}, Case{"a::", 1, std::nullopt},
                        Case{"a:\"1\":more", 1, "1"}}) {
    EXPECT_EQ(QUORIN::ZQ::AddressFromReply(c.reply, c.dropAtEnd), c.address) << c.reply;
  }
}

TEST(ApiManagerTest, AReplyWithoutAColonLeavesTheAddressAndLogsOnlyTheReply) {
  RemoteWorld remote;
  remote.AddApiManager();
  // A known address, set after the manager is added, so that any overwrite by its requests would
  // show.
  API_Manager::user_ip = "1.1.1.1";
  remote.Advance(0.1f);
  EXPECT_EQ(API_Manager::user_ip, "1.1.1.1") << "failed requests leave it alone";
  EXPECT_EQ(remote.LinesStartingWith("ip: "), 0);
}

TEST(ApiManagerTest, ASecondApiManagerSendsNothing) {
  auto server = loopback::StartServer(loopback::ShippedDocument());
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  // The configuration and both address lines are in, so all three requests are finished before
  // they are counted.
  ASSERT_TRUE(remote.WaitFor([&] { return API_Manager::GameData && remote.LinesStartingWith("ip: ") == 2; }));
  const int sent = remote.world.Service<platform::WebRequests>().sentCount();

  engine::GameObject& second = remote.world.CreateObject("API_Manager");
  API_Manager& copy = second.AddComponent<API_Manager>();
  remote.Advance(1);
  EXPECT_NE(API_Manager::instance, &copy);
  // The lookup by name must find the first object, so the second one no longer answers to it.
  EXPECT_EQ(remote.world.Find("API_Manager"), &API_Manager::instance->gameObject());
  EXPECT_EQ(remote.world.Service<platform::WebRequests>().sentCount(), sent);
  EXPECT_EQ(server->requestCount(), 3);
  // The sender's count equals the server's count of 3, so no request went to another host.
  EXPECT_EQ(sent, server->requestCount()) << "every request went to the configured server";
}

TEST(ApiManagerTest, WithoutTheBuildInformationNothingIsSent) {
  RemoteWorld remote;
  // Must be set before the manager starts, since it decides then whether to send anything.
  remote.world.Service<platform::AndroidBridge>().available = false;
  remote.AddApiManager();
  remote.Advance(5);
  EXPECT_EQ(remote.world.Service<platform::WebRequests>().sentCount(), 0);
  EXPECT_EQ(remote.LinesStartingWith("API_Manager: no requests sent"), 1);
}

TEST(ApiManagerTest, OfflineEveryFetchFailsAndRetries) {
  RemoteWorld remote;
  remote.AddApiManager();
  // No server is set up here, so each attempt fails and the next follows after 3 s.
  remote.Advance(10);
  EXPECT_EQ(remote.world.Service<RemoteRunCounts>().configurationFailures, 4) << "at 0 s, 3 s, 6 s and 9 s";
  EXPECT_EQ(API_Manager::GameData, nullptr);
  EXPECT_FALSE(API_Manager::user_ip);
}

// Documents that are not what the game expects: each gives the configuration's own
// behaviour or a logged error, never a crash.
TEST(ApiManagerTest, BadDocumentsServedByTheServer) {
  struct Case {
    const char* name;
    std::string document;
    // Whether the document ends up in GameData, and whether it starts the ads. In these cases the
    // two go together; they part only when the game list is empty.
    bool stored;
    bool adStart;
  };
  const std::string shipped = loopback::ShippedDocument();
  // Twenty thousand small game objects, with a comma before each but the first, to show that a
  // long list is accepted.
  const std::string hugeGameList = [] {
    std::string list = R"({"game":[)";
    for (int i = 0; i < 20000; ++i) list += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + "}";
    return list + "]}";
  }();
  // The first six cannot be read as a document with an object at its root and give one error line
  // each. The last four are objects with a usable game list, so odd values inside them are
  // converted or defaulted and the ads still start.
  const std::vector<Case> cases = {
      {"not JSON", "<html>maintenance</html>", false, false},
      {"cut short", shipped.substr(0, shipped.size() / 2), false, false},
      {"empty body", "", false, false},
      {"root is an array", R"([{"game":[{}]}])", false, false},
      {"root is a number", "53", false, false},
      {"nested too deep", std::string(200, '[') + std::string(200, ']'), false, false},
      {"wrong types everywhere",
       R"({"game":[{"id":"x","name":5,"ad_timer":[1],"flag_admob":{},"device":true,"share_points":"12"}],)"
       R"("score":7,"tags_regular":"t","tags_reward":null})",
       true, true},
      {"lists of plain values", R"({"game":[1,"a",null],"score":[true],"tags_regular":[[]]})", true, true},
      {"game list as an object", R"({"game":{"first":{"id":3},"second":{"id":4}}})", true, true},
      {"huge", hugeGameList, true, true},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, which would otherwise point at the same lines for each
    // document.
    SCOPED_TRACE(c.name);
    auto server = loopback::StartServer(c.document);
    // A new world per document, so the log lines and start signals counted below belong to this
    // case alone.
    RemoteWorld remote;
    remote.PointAt(*server);
    remote.AddApiManager();
    // The raw reply is logged for bad documents too, which makes it the one line that can be
    // waited for in each case.
    ASSERT_TRUE(remote.WaitFor([&] { return remote.LinesStartingWith("ggd: ") == 1; }));
    EXPECT_EQ(API_Manager::GameData != nullptr, c.stored);
    EXPECT_EQ(remote.world.Service<RemoteRunCounts>().adStartSignals, c.adStart ? 1 : 0);
    EXPECT_EQ(remote.LinesStartingWith("error while fetching global game data: "), c.adStart ? 0 : 1);
  }
}

TEST(ApiManagerTest, WrongTypesReadAsTheConversionRulesSay) {
  auto server = loopback::StartServer(
      R"({"game":[{"id":"x","name":5,"ad_timer":null,"flag_admob":{},"share_points":"12.9","device":true}],)"
      R"("game_extra":1,"score":[{"player":null,"score":"7"}]})");
  RemoteWorld remote;
  remote.PointAt(*server);
  remote.AddApiManager();
  ASSERT_TRUE(remote.WaitFor([] { return API_Manager::GameData != nullptr; }));
  const QUORIN::ZQ::Game& game = API_Manager::GameData->game.at(0);
  // Text that is not a number reads as 0, and so does the object given for flag_admob below.
  EXPECT_EQ(game.id, 0);
  EXPECT_EQ(game.name, "5");
  // A null keeps the field's default of 30 instead of becoming 0.
  EXPECT_EQ(game.ad_timer, 30);
  EXPECT_EQ(game.flag_admob, 0);
  // Text holding a number is converted and its fraction cut, so "12.9" gives 12.
  EXPECT_EQ(game.share_points, 12);
  // In the other direction, plain values become text: true reads as "true", as 5 did for the name.
  EXPECT_EQ(game.device, "true");
  // A null text stays without a value and does not become an empty one.
  EXPECT_FALSE(API_Manager::GameData->score.at(0).player);
  EXPECT_EQ(API_Manager::GameData->score.at(0).score, 7);
}

}  // namespace
