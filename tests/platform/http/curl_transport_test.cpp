/*
 * Sends requests to a server on the loopback address and checks what reaches the caller: a body,
 * or an error with its text. Most tests go through the world's web request service, whose handlers
 * are called while the world is stepped; Fetch waits for them and returns the result as a value.
 * Failures are made on the server's side through faults(), and limits and trust on the client's
 * side through Configure, which holds for the requests after it.
 */
#include "platform/http/curl_transport.h"

#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "platform/http/url_escape.h"
#include "platform/http/web_requests.h"
#include "services/loopback.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Outcome {
  std::optional<std::string> body;
  std::optional<std::string> error;
  bool replyRefused = false;
  // Asks whether a value is present, not what it holds, so an empty body also counts as finished.
  bool done() const { return body || error; }
};

class CurlTransportTest : public ::testing::Test {
 protected:
  CurlTransportTest() { world.log().SetEcho(false); }

  Outcome Fetch(platform::HttpRequest request) {
    Outcome outcome;
    world.Service<platform::WebRequests>().Send(
        std::move(request), nullptr, [&](const std::string& body) { outcome.body = body; },
        [&](const platform::HttpFailure& failure) {
          outcome.error = failure.message;
          outcome.replyRefused = failure.replyRefused;
        });
    // The handlers write to the local outcome, so the request must be over before it is returned.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(loopback::StepUntil(world, [&] { return outcome.done(); }));
    return outcome;
  }

  Outcome Get(const std::string& url) {
    platform::HttpRequest request;
    request.url = url;
    return Fetch(request);
  }

  engine::World world;
};

TEST_F(CurlTransportTest, GetReturnsTheBodyAsText) {
  auto server = loopback::StartServer(R"({"game":[{"id":7}]})");
  const Outcome outcome = Get(server->baseUrl() + "/video_games/production/53");
  EXPECT_EQ(outcome.body, R"({"game":[{"id":7}]})");
}

TEST_F(CurlTransportTest, PostSendsTheFormWithItsContentType) {
  auto server = loopback::StartServer("{}");
  platform::HttpRequest request;
  request.method = platform::HttpMethod::Post;
  request.url = server->baseUrl() + "/store-device-id";
  request.contentType = std::string(platform::kFormContentType);
  // The space, the & and the = would change or split the field if sent as they are. The server has
  // to read the same text back.
  request.body = platform::UrlEncodedForm({{"radio_id", "9999"}, {"device_id", "a b&c=d"}});
  ASSERT_TRUE(Fetch(request).body);
  const auto posted = server->postedDevices();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].radioId, "9999");
  EXPECT_EQ(posted[0].deviceId, "a b&c=d");
  EXPECT_EQ(posted[0].contentType, platform::kFormContentType);
}

TEST_F(CurlTransportTest, ErrorStatusRefusedConnectionAndTimeoutFailWithTheirText) {
  auto server = loopback::StartServer("{}");
  // Only one request fails, so the later ones on this server meet other faults.
  server->faults().failNext = 1;
  server->faults().errorStatus = 503;
  EXPECT_EQ(Get(server->baseUrl() + "/probe").error, "HTTP error 503");

  const Outcome refused = Get("http://127.0.0.1:" + std::to_string(services::ClosedLoopbackPort()) + "/probe");
  ASSERT_TRUE(refused.error);
  // The first letter is left out so that the match does not depend on its case; the same goes for
  // the timeout below.
  EXPECT_NE(refused.error->find("onnect"), std::string::npos) << *refused.error;

  platform::HttpSettings quick;
  // Far below the server's delay of 3000 ms. It comes last because the setting stays for the
  // requests that follow.
  quick.totalTimeoutMs = 200;
  world.Service<platform::WebRequests>().Configure(quick);
  server->faults().delayMs = 3000;
  const Outcome late = Get(server->baseUrl() + "/probe");
  ASSERT_TRUE(late.error);
  EXPECT_NE(late.error->find("imeout"), std::string::npos) << *late.error;
}

TEST_F(CurlTransportTest, OversizedReplyFails) {
  // 4098 bytes in all, four times the limit set below.
  auto server = loopback::StartServer(std::string(4096, ' ') + "{}");
  platform::HttpSettings small;
  small.maxReplyBytes = 1024;
  world.Service<platform::WebRequests>().Configure(small);
  const Outcome outcome = Get(server->baseUrl() + "/video_games/production/53");
  ASSERT_TRUE(outcome.error);
  EXPECT_NE(outcome.error->find("larger than 1024"), std::string::npos) << *outcome.error;
  EXPECT_TRUE(outcome.replyRefused) << "the server answered: asking again brings the same";

  server->faults().failNext = 1;
  const Outcome failed = Get(server->baseUrl() + "/video_games/production/53");
  EXPECT_FALSE(failed.replyRefused) << "an error status is no refused reply";
}

TEST_F(CurlTransportTest, SelfSignedCertificateIsRefusedUnlessItIsTheCaFile) {
  TempFolder folder;
  const services::TlsFiles tls = loopback::MakeCertificate(folder.path());
  auto server = loopback::StartServer("{}", tls);
  // A search at position 0 only, which makes it a test for the prefix.
  ASSERT_EQ(server->baseUrl().rfind("https://", 0), 0u);

  const Outcome refused = Get(server->baseUrl() + "/probe");
  ASSERT_TRUE(refused.error) << "a certificate nobody vouches for must not be trusted";
  EXPECT_FALSE(refused.body);

  platform::HttpSettings trusting;
  // The same server and certificate as before; this setting alone turns the refusal into a reply.
  trusting.caFile = tls.certificateFile;
  world.Service<platform::WebRequests>().Configure(trusting);
  const Outcome accepted = Get(server->baseUrl() + "/probe");
  EXPECT_TRUE(accepted.body) << accepted.error.value_or("");
}

TEST_F(CurlTransportTest, DestroyingTheTransportAbandonsAHangingRequest) {
  auto server = loopback::StartServer("{}");
  server->faults().delayMs = 60'000;
  bool called = false;
  {
    platform::CurlTransport transport;
    platform::HttpRequest request;
    request.url = server->baseUrl() + "/probe";
    transport.Start(request, [&](platform::HttpResponse) { called = true; });
    // Waits until the server has counted the request, so that it is truly under way when the
    // transport is destroyed at the end of this block. The flag is declared outside the block to
    // outlive it.
    ASSERT_TRUE(loopback::StepUntil(world, [&] { return server->requestCount() == 1; }));
  }
  EXPECT_FALSE(called);
}

}  // namespace
