// murkle-services under clients that hold connections, drip bytes, send too much or
// post without end: each is cut off by its limit and a normal request still gets in.

#include "services/services_server.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A client connection on its own socket; every read gives up after a long wait, so a
// fault hangs no test.
class RawConnection {
 public:
  explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Fifteen seconds for a single receive, not for the whole reply.
    timeval guard{15, 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  // Closing here lets a test drop connections simply by destroying these objects.
  ~RawConnection() { ::close(socket_); }
  // A copy would close the same descriptor a second time.
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  // The server may already have closed its end. MSG_NOSIGNAL turns that into an ignored error
  // instead of a SIGPIPE that would end the test process.
  void Send(const std::string& bytes) { (void)::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Everything the server sends until it closes (or the guard ends the wait).
  std::string ReadToEnd() {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket_, buffer, sizeof buffer, 0)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }

  // Whether the server has written or closed; looks without waiting.
  bool ServerSpoke() const {
    // A closed connection counts as readable too, so one poll with a zero timeout covers both
    // cases.
    pollfd watched{socket_, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
  }

 private:
  int socket_;
  bool connected_ = false;
};

// With no line end in the reply, find gives npos and the whole text is returned; an empty reply
// stays empty.
std::string StatusOf(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// Reading goes on until the connection ends, so a prompt result depends on the server closing
// after its answer; otherwise the receive guard ends the wait.
std::string Get(int port, const std::string& path) {
  RawConnection connection(port);
  connection.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  return connection.ReadToEnd();
}

std::unique_ptr<services::ServicesServer> Serve(const services::ServiceLimits& limits) {
  auto server = std::make_unique<services::ServicesServer>(R"({"game":[{}]})", std::nullopt, limits);
  std::string error;
  // ASSERT_TRUE needs a function returning void, so a failed start is only recorded here and the
  // server is still returned.
  EXPECT_TRUE(server->Start(0, error)) << error;
  return server;
}

// Sixty seconds lies well beyond the 15-second receive guard, so neither timeout interferes with
// tests about other limits.
services::ServiceLimits PatientLimits() {
  services::ServiceLimits limits;
  limits.connections.idleTimeout = 60s;
  limits.connections.requestTimeout = 60s;
  return limits;
}

TEST(ServicesLimits, ANormalRequestIsAnsweredWhileIdleConnectionsAndASlowDripWait) {
  auto server = Serve(PatientLimits());
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server->port()));
    ASSERT_TRUE(idle.back()->connected());
  }
  RawConnection drip(server->port());
  // The request line is left unfinished, so the server has to keep waiting for the rest.
  drip.Send("GET /pro");

  const std::string reply = Get(server->port(), "/probe");
  EXPECT_EQ(StatusOf(reply), "HTTP/1.1 200 OK");
  EXPECT_NE(reply.find("online"), std::string::npos);
  int dropped = 0;
  for (const auto& connection : idle) dropped += connection->ServerSpoke() ? 1 : 0;
  EXPECT_EQ(dropped, 0) << "no waiting connection had to go before the request was answered";
  EXPECT_FALSE(drip.ServerSpoke());
}

// The two timeouts are tested apart: a connection that sends nothing meets the idle limit of 300
// ms, one that keeps sending meets the request limit of 900 ms.
TEST(ServicesLimits, SilenceAndASlowDripAreCutOffWithTimeout) {
  services::ServiceLimits limits;
  limits.connections.idleTimeout = 300ms;
  limits.connections.requestTimeout = 900ms;
  auto server = Serve(limits);

  RawConnection silent(server->port());
  EXPECT_EQ(StatusOf(silent.ReadToEnd()), "HTTP/1.1 408 Request Timeout");

  RawConnection drip(server->port());
  // The blank line that would end the head is missing, so this request can never complete. At 50
  // ms a byte its 1029 bytes would take about 51 seconds, far longer than the 900 ms allowed.
  const std::string head = "GET /probe HTTP/1.1\r\nX-Slow: " + std::string(1000, 'a');
  // Stops as soon as the server answers or closes, at roughly 18 bytes. Sending on to a closed
  // connection could reset it and lose the reply that is still unread.
  for (std::size_t sent = 0; sent < head.size() && !drip.ServerSpoke(); ++sent) {
    drip.Send(head.substr(sent, 1));  // each byte well within the idle timeout
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(StatusOf(drip.ReadToEnd()), "HTTP/1.1 408 Request Timeout");
  // Cutting off the two slow clients must leave the server able to answer others.
  EXPECT_EQ(StatusOf(Get(server->port(), "/probe")), "HTTP/1.1 200 OK");
}

TEST(ServicesLimits, ConnectionsOverTheLimitAreRefusedUntilOnesCloses) {
  services::ServiceLimits limits = PatientLimits();
  limits.connections.maxConnections = 3;
  auto server = Serve(limits);
  std::vector<std::unique_ptr<RawConnection>> held;
  // These three fill the limit and have to stay open until the refusal below has been seen.
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(server->port()));

  EXPECT_EQ(StatusOf(Get(server->port(), "/probe")), "HTTP/1.1 503 Service Unavailable");
  held.clear();
  std::string status;
  // Up to 100 tries with 20 ms pauses leave the server at least two seconds to notice the closed
  // connections.
  for (int attempt = 0; attempt < 100 && status != "HTTP/1.1 200 OK"; ++attempt) {
    status = StatusOf(Get(server->port(), "/probe"));  // the closes reach the server in their own time
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, "HTTP/1.1 200 OK");
}

// The refused posts announce a body in their head and mostly never send it, so the server must
// decide from the head alone; waiting for the body would end in no answer within the guard.
TEST(ServicesLimits, RequestsTooLargeOrWithoutALengthAreRefusedFromTheirHead) {
  struct Case {
    const char* name;
    std::string head;
    const char* status;
  };
  const std::string post =
      "POST /store-device-id HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n";
  // The first length is 200 * 1024 * 1024. The second exceeds 64 bits and must count as too large,
  // not wrap round to a small number. The last body is exactly 25 bytes, as its header says.
  const std::vector<Case> cases = {
      {"a body of 200 MB, none of it sent", post + "Content-Length: 209715200\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"a length past any number", post + "Content-Length: 99999999999999999999999\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large"},
      {"two lengths", post + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", "HTTP/1.1 400 Bad Request"},
      {"a chunked body", post + "Transfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411 Length Required"},
      {"a head of 20 KB", "GET /probe HTTP/1.1\r\nX-Long: " + std::string(20000, 'a') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"a body within the limit", post + "Content-Length: 25\r\n\r\nradio_id=1&device_id=abcd", "HTTP/1.1 200 OK"},
  };
  auto server = Serve(PatientLimits());
  for (const Case& c : cases) {
    // A fresh connection for each case keeps a refusal from affecting the next one.
    RawConnection connection(server->port());
    connection.Send(c.head);
    EXPECT_EQ(StatusOf(connection.ReadToEnd()), c.status) << c.name;
  }
  // Only the last case is a post that was accepted; the refused ones must not be counted.
  EXPECT_EQ(server->postCount(), 1);
}

TEST(ServicesLimits, OnlyTheMostRecentPostedDevicesAreKept) {
  services::ServiceLimits limits;
  limits.keptDevices = 3;
  auto server = Serve(limits);
  httplib::Client client("127.0.0.1", server->port());
  // Posts d0 to d4 with room for three, so d0 and d1 have to make way.
  for (int i = 0; i < 5; ++i) {
    const auto result = client.Post("/store-device-id", "radio_id=9999&device_id=d" + std::to_string(i),
                                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
  }
  const auto kept = server->postedDevices();
  ASSERT_EQ(kept.size(), 3u);
  // The oldest kept device comes first, so the list reads d2, d3, d4.
  EXPECT_EQ(kept[0].deviceId, "d2");
  EXPECT_EQ(kept[2].deviceId, "d4");
  // The count covers the posts whose devices were dropped as well.
  EXPECT_EQ(server->postCount(), 5);
}

}  // namespace
