/*
 * Serves the game's endpoints through one httplib server that is fed in two ways. Plain HTTP
 * requests come from the connection gate, which calls Answering on its workers; HTTPS requests
 * come from httplib's own listening loop on `thread_`. Both meet the same routes, and most routes
 * pass through DelayAndMaybeFail first. `mutex_` guards the document, the kept posts, the path
 * counts and the stop flag, while the faults are atomics that can change during service.
 */
#include "services/services_server.h"

#include "services/page_serving.h"
#include "services/request_stream.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Distinct paths counted one by one; any past these are counted in requestCount only.
constexpr std::size_t kCountedPaths = 256;

}  // namespace

// The routes, answering requests the connection gate has read whole.
class ServicesServer::Answering : public httplib::Server {
 public:
  void Answer(const ArrivedRequest& request, std::chrono::milliseconds writeTimeout) {
    RequestStream stream(request, writeTimeout);
    bool closed = false;
    // `true` marks this as the connection's last request. What httplib reports in `closed` is not
    // needed, since the gate closes the socket.
    process_request(stream, true, closed, nullptr);
  }
};

ServicesServer::ServicesServer(std::string document, std::optional<TlsFiles> tls, ServiceLimits limits)
    : limits_(limits), tls_(tls.has_value()), document_(std::move(document)) {
  const ConnectionLimits& connections = limits_.connections;
  if (tls) {
    server_ = std::make_unique<httplib::SSLServer>(tls->certificateFile.c_str(), tls->privateKeyFile.c_str());
    // httplib is given whole seconds here: 2500 ms becomes 2, and anything under a second is
    // raised to 1 instead of being cut to 0.
    const auto seconds = [](std::chrono::milliseconds ms) { return std::max<time_t>(1, ms.count() / 1000); };
    server_->set_read_timeout(seconds(connections.idleTimeout));
    server_->set_write_timeout(seconds(connections.writeTimeout));
  } else {
    auto answering = std::make_unique<Answering>();
    // Taken before the move, because `server_` then owns the object as a plain httplib::Server,
    // through which Answer cannot be called.
    answering_ = answering.get();
    server_ = std::move(answering);
    gate_ = std::make_unique<ConnectionGate>(connections, [this](const ArrivedRequest& request) {
      answering_->Answer(request, limits_.connections.writeTimeout);
    });
  }
  server_->set_payload_max_length(connections.maxBodyBytes);
  // One request per connection: a client's idle connection never holds up Stop.
  server_->set_keep_alive_max_count(1);
  Routes();
}

// The threads use this object's members, so they must end before the members go. Destroying a
// std::thread that is still joinable would also end the program.
ServicesServer::~ServicesServer() { Stop(); }

bool ServicesServer::Start(int port, std::string& error) {
  if (gate_) {
    // On this path httplib never listens itself; the gate owns the port and reports the reason for
    // a failure in `error`.
    port_ = gate_->Start(port, error);
    return port_ > 0;
  }
  if (!server_->is_valid()) {
    error = "the certificate or key cannot be used";
    return false;
  }
  // Binding happens on the caller's thread, so a taken port is reported from Start and `port_` is
  // known before the loop runs.
  if (port == 0) {
    port_ = server_->bind_to_any_port(kLoopback);
  } else {
    port_ = server_->bind_to_port(kLoopback, port) ? port : -1;
  }
  if (port_ <= 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port);
    return false;
  }
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    // Also set when the loop gives up at once, so the wait below cannot go on forever.
    listenEnded_ = true;
  });
  // Until the loop runs, a stop request would be lost and the loop would never end.
  while (!server_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (listenEnded_) {
    error = "the server stopped as soon as it started";
    return false;
  }
  return true;
}

void ServicesServer::Stop() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex so that a delay about to sleep cannot miss the notification. Delays are
    // woken before the gate is stopped, because the gate lets answers in progress end and would
    // otherwise wait out each delay.
    stopped_ = true;
  }
  stopping_.notify_all();
  if (gate_) gate_->Stop();
  server_->stop();
  // Stop can run twice, from main and again from the destructor; the second time there is nothing
  // left to join.
  if (thread_.joinable()) thread_.join();
}

std::string ServicesServer::baseUrl() const {
  return std::string(tls_ ? "https://" : "http://") + kLoopback + ":" + std::to_string(port_);
}

void ServicesServer::SetDocument(std::string document) {
  const std::lock_guard lock(mutex_);
  document_ = std::move(document);
}

std::vector<PostedDevice> ServicesServer::postedDevices() const {
  const std::lock_guard lock(mutex_);
  return {posted_.begin(), posted_.end()};
}

int ServicesServer::requestsTo(const std::string& prefix) const {
  const std::lock_guard lock(mutex_);
  int count = 0;
  // rfind from position 0 matches only at the start of the path. With two requests to
  // /video_games/production/7 and one to /video_games/production/9, the prefix "/video_games/"
  // gives 3.
  for (const auto& [path, times] : pathCounts_) count += path.rfind(prefix, 0) == 0 ? times : 0;
  return count;
}

bool ServicesServer::DelayAndMaybeFail(const std::string& path) {
  ++requests_;
  {
    const std::lock_guard lock(mutex_);
    // A path already in the map goes on counting when the map is full; only new paths are left
    // out.
    if (auto counted = pathCounts_.find(path); counted != pathCounts_.end()) {
      ++counted->second;
    } else if (pathCounts_.size() < kCountedPaths) {
      pathCounts_.emplace(path, 1);
    }
  }
  if (const int delay = faults_.delayMs; delay > 0) {
    std::unique_lock lock(mutex_);
    // The mutex is released during the wait, so other requests go on. The wait ends early once
    // Stop has set the flag.
    stopping_.wait_for(lock, std::chrono::milliseconds(delay), [this] { return stopped_; });
  }
  int left = faults_.failNext;
  while (left > 0) {
    // Takes one failure only if no other thread changed the count in between. With 1 left and two
    // requests at once, one swaps it to 0 and fails; the other has `left` reloaded as 0 and is
    // served normally.
    if (faults_.failNext.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

std::string ServicesServer::ServedDocument() const {
  std::string document;
  {
    const std::lock_guard lock(mutex_);
    document = document_;
  }
  if (faults_.emptyGameList) {
    // With exceptions turned off, a document that is not valid JSON yields a value that is no
    // object, and is then served unchanged. ordered_json keeps the keys in their original order.
    auto parsed = nlohmann::ordered_json::parse(document, nullptr, false);
    if (parsed.is_object()) {
      parsed["game"] = nlohmann::ordered_json::array();
      document = parsed.dump();
    }
  }
  // Comes last, so with both faults on it is the emptied document that is cut: 101 bytes become
  // 50.
  if (faults_.brokenBody) document.resize(document.size() / 2);
  return document;
}

bool ServicesServer::ServePage(const std::string& folder) { return MountPage(*server_, folder); }

void ServicesServer::Routes() {
  // The page may read the replies when it comes from this server's own origin.
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // The list is built for each request because `port_` is still 0 when the constructor calls
    // Routes. Preflights end here, so they are neither counted nor delayed and use up no failure.
    return AnswerCrossOrigin(request, response, OwnOrigins(port_, tls_)) ? httplib::Server::HandlerResponse::Handled
                                                                         : httplib::Server::HandlerResponse::Unhandled;
  });
  // Every route first takes the faults; a failing one answers with the error status.
  auto guarded = [this](auto handler) {
    // `handler` is captured by value, since the returned function lives on in the server after
    // Routes has returned.
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
      if (DelayAndMaybeFail(request.path)) {
        response.status = faults_.errorStatus;
        response.set_content("injected failure", "text/plain");
        return;
      }
      handler(request, response);
    };
  };
  server_->Get(R"(/video_games/production/(\d+))",
               guarded([this](const httplib::Request&, httplib::Response& response) {
                 response.set_content(ServedDocument(), "application/json");
               }));
  server_->Get("/ipAddress", guarded([](const httplib::Request& request, httplib::Response& response) {
                 response.set_content(R"({"ip":")" + request.remote_addr + R"("})", "application/json");
               }));
  server_->Post("/store-device-id", guarded([this](const httplib::Request& request, httplib::Response& response) {
                  {
                    const std::lock_guard lock(mutex_);
                    // The new post goes in before the oldest are dropped, so a limit of 0 keeps
                    // none, yet `posts_` still counts it.
                    posted_.push_back({request.get_param_value("radio_id"), request.get_param_value("device_id"),
                                       request.get_header_value("Content-Type")});
                    ++posts_;
                    while (posted_.size() > limits_.keptDevices) posted_.pop_front();
                  }
                  response.set_content(R"(ip:")" + request.remote_addr + R"(")", "text/plain");
                }));
  server_->Get("/probe", guarded([](const httplib::Request&, httplib::Response& response) {
                 response.set_content("<html><body>online</body></html>", "text/html");
               }));
  // Not guarded: looking at the posts works while faults are on, uses up no failure and does not
  // show in the request counts.
  server_->Get("/posted-device-ids", [this](const httplib::Request&, httplib::Response& response) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PostedDevice& device : postedDevices()) {
      list.push_back({{"radio_id", device.radioId}, {"device_id", device.deviceId}});
    }
    response.set_content(list.dump(), "application/json");
  });
}

int ClosedLoopbackPort() {
  // Bound for a moment to learn a free port, then closed: connecting to it is refused.
  const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socketFd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = -1;
  // The port in `address` is still 0, which asks the system for a free one; getsockname then
  // writes the number chosen into the same structure. If either call fails, -1 is returned and the
  // socket is closed all the same.
  if (::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(socketFd);
  return port;
}

}  // namespace services
