/*
 * Runs the offline gate against a loopback server whose failures the tests switch on and off. The
 * component sends a probe, shows or hides its child panel by the result, and waits ten seconds of
 * game time before the next one. The tests step the world and count sent requests to follow that
 * cycle.
 */
#include "game/remote/no_internet.h"

#include "game/remote/remote_fixture.h"

#include <gtest/gtest.h>

namespace {

using remote_test::RemoteWorld;

class NoInternetTest : public ::testing::Test {
 protected:
  NoInternetTest() {
    server->faults().failNext = 1'000'000;  // offline until a test says otherwise
    remote.PointAt(*server);
    engine::GameObject& gate = remote.world.CreateObject("NoInternet");
    gate.AddComponent<NoInternet>();
    panel = &remote.world.CreateObject("OfflinePanel", &gate);
    panel->SetActive(false);
  }

  int probesSent() { return remote.world.Service<platform::WebRequests>().sentCount(); }

  // Declared before remote, so it is destroyed after it and outlives the world that sends requests
  // to it.
  std::unique_ptr<services::ServicesServer> server = loopback::StartServer("{}");
  RemoteWorld remote;
  engine::GameObject* panel = nullptr;
};

TEST_F(NoInternetTest, PanelShowsAfterAFailedProbeAndHidesAfterTheNextGoodOneTenSecondsLater) {
  ASSERT_TRUE(remote.WaitFor([&] { return panel->activeSelf(); }));
  const int sent = probesSent();
  server->faults().failNext = 0;

  remote.Advance(9.9f);
  EXPECT_EQ(probesSent(), sent) << "the next probe waits 10 s of game time";
  EXPECT_TRUE(panel->activeSelf()) << "between probes the panel keeps its state";
  remote.Advance(0.2f);
  EXPECT_EQ(probesSent(), sent + 1);
  ASSERT_TRUE(remote.WaitFor([&] { return !panel->activeSelf(); }));
  // The failed probe reached the server as well, so one failed and one good probe make two.
  EXPECT_EQ(server->requestsTo("/probe"), 2);
}

TEST_F(NoInternetTest, TheWaitStandsStillWhileTheTimeScaleIsZero) {
  ASSERT_TRUE(remote.WaitFor([&] { return panel->activeSelf(); }));
  const int sent = probesSent();
  remote.world.clock().SetTimeScale(0);
  remote.Advance(30);
  EXPECT_EQ(probesSent(), sent);
  remote.world.clock().SetTimeScale(1);
  // The 30 s at scale zero added nothing to the wait, so nearly the whole ten seconds still have
  // to pass here.
  remote.Advance(10.1f);
  EXPECT_EQ(probesSent(), sent + 1);
}

TEST_F(NoInternetTest, WithoutAProbeAddressThePanelShows) {
  remote.world.Service<RemoteHosts>().probeAddress.clear();
  engine::GameObject& gate = remote.world.CreateObject("Gate2");
  gate.AddComponent<NoInternet>();
  engine::GameObject& offline = remote.world.CreateObject("Panel2", &gate);
  offline.SetActive(false);
  remote.Advance(0.1f);
  EXPECT_TRUE(offline.activeSelf());
}

}  // namespace
