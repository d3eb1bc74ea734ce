/*
 * Checks how platform::WebRequests carries a request from Send to its handlers. A recording
 * transport takes the place of the network: what is sent lands in the shared list `sent`, the test
 * completes an entry by hand, and a later world.Step runs the handlers. These write into an
 * Outcome, which the tests inspect before or after a frame.
 */
#include "platform/http/web_requests.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/http/recording_transport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Optionals tell a handler that never ran from one that ran with empty text.
struct Outcome {
  std::optional<std::string> body;
  std::optional<std::string> error;
  bool replyRefused = false;
};

class WebRequestsTest : public ::testing::Test {
 protected:
  WebRequestsTest() {
    world.log().SetEcho(false);
    // Members are initialised before this body runs, so `sent` already exists although it is
    // declared after the world.
    requests().SetTransport(std::make_unique<http_test::RecordingTransport>(sent));
  }

  platform::WebRequests& requests() { return world.Service<platform::WebRequests>(); }

  // The handlers hold `outcome` by reference, so it must stay alive until the frame that delivers
  // the reply or failure.
  void Send(const std::string& url, Outcome& outcome, engine::Component* owner = nullptr, bool log = false) {
    platform::HttpRequest request;
    request.url = url;
    request.logRequest = log;
    requests().Send(
        request, owner, [&outcome](const std::string& body) { outcome.body = body; },
        [&outcome](const platform::HttpFailure& failure) {
          outcome.error = failure.message;
          outcome.replyRefused = failure.replyRefused;
        });
  }

  engine::World world;
  std::shared_ptr<std::vector<http_test::RecordingTransport::Sent>> sent =
      std::make_shared<std::vector<http_test::RecordingTransport::Sent>>();
};

TEST_F(WebRequestsTest, ReplyIsDeliveredOnTheFrameAfterItArrives) {
  Outcome outcome;
  Send("http://127.0.0.1:1/a", outcome);
  ASSERT_EQ(sent->size(), 1u);
  http_test::Complete(sent->front(), http_test::Reply("hello"));
  EXPECT_FALSE(outcome.body) << "a reply never runs inside the call that completes it";
  world.Step(kStep);
  EXPECT_EQ(outcome.body, "hello");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(requests().inFlightCount(), 0);
}

TEST_F(WebRequestsTest, NothingIsDeliveredWhileTheReplyIsOutstanding) {
  Outcome outcome;
  Send("https://127.0.0.1:1/a", outcome);
  for (int frame = 0; frame < 30; ++frame) world.Step(kStep);
  EXPECT_FALSE(outcome.body);
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(requests().inFlightCount(), 1);
}

TEST_F(WebRequestsTest, FailureCarriesItsTextAndIsCounted) {
  Outcome outcome;
  Send("http://127.0.0.1:1/a", outcome);
  http_test::Complete(sent->front(), http_test::Failure("HTTP error 503", 503));
  world.Step(kStep);
  EXPECT_EQ(outcome.error, "HTTP error 503");
  EXPECT_FALSE(outcome.replyRefused);
  EXPECT_FALSE(outcome.body);
  EXPECT_EQ(requests().failedCount(), 1);
}

// An address that is empty, has no host or uses a scheme other than http or https is reported
// through the error handler, and the transport never sees it.
TEST_F(WebRequestsTest, AddressWithoutAServerFailsWithoutBeingSent) {
  for (const std::string url : {"", "/video_games/production/53", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
    Outcome outcome;
    Send(url, outcome);
    // The failure too arrives in a frame; stepping here delivers it before this iteration's
    // `outcome` goes out of scope.
    world.Step(kStep);
    ASSERT_TRUE(outcome.error) << url;
    EXPECT_NE(outcome.error->find("not sent"), std::string::npos) << *outcome.error;
  }
  EXPECT_TRUE(sent->empty());
}

TEST_F(WebRequestsTest, RepliesForADestroyedOwnerAreDropped) {
  engine::GameObject& object = world.CreateObject("Owner");
  auto& owner = object.AddComponent<engine::Component>();
  Outcome outcome;
  Send("http://127.0.0.1:1/a", outcome, &owner);
  world.Destroy(object);
  world.Step(kStep);
  // The owner is gone by now, yet the request is still outstanding. Completing it must bring the
  // in-flight count back to 0 without calling the handler.
  http_test::Complete(sent->front(), http_test::Reply("late"));
  world.Step(kStep);
  EXPECT_FALSE(outcome.body);
  EXPECT_EQ(requests().inFlightCount(), 0);
}

// Log lines appear when both the request and the service switch ask for them: two for one answered
// request, otherwise none.
TEST_F(WebRequestsTest, RequestLoggingFollowsTheRequestAndTheSwitch) {
  struct Case {
    bool requestLogs;
    bool switchOn;
    size_t lines;
  };
  for (const Case c : {Case{true, true, 2}, Case{true, false, 0}, Case{false, true, 0}}) {
    world.log().Clear();
    requests().SetLogging(c.switchOn);
    Outcome outcome;
    Send("http://127.0.0.1:1/logged", outcome, nullptr, c.requestLogs);
    // `sent` keeps growing over the cases, so the newest request is at the back.
    http_test::Complete(sent->back(), http_test::Reply("x"));
    world.Step(kStep);
    EXPECT_EQ(world.log().Lines().size(), c.lines) << c.requestLogs << c.switchOn;
  }
}

TEST_F(WebRequestsTest, AThrowingHandlerIsLoggedAndLaterRepliesStillArrive) {
  platform::HttpRequest request;
  request.url = "http://127.0.0.1:1/a";
  requests().Send(
      request, nullptr, [](const std::string&) { throw std::runtime_error("boom"); }, nullptr);
  Outcome outcome;
  Send("http://127.0.0.1:1/b", outcome);
  // Both replies are completed before a single step, so the handler that throws and the one that
  // must still run share one delivery.
  for (auto& s : *sent) http_test::Complete(s, http_test::Reply("ok"));
  world.Step(kStep);
  EXPECT_EQ(outcome.body, "ok");
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_NE(world.log().Lines().back().find("boom"), std::string::npos);
}

}  // namespace
