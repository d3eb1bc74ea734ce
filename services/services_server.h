#pragma once
// ServicesServer: the configuration and device-reporting server of murkle-services,
// on 127.0.0.1 only. It answers
//   GET  /video_games/production/<id>  the configuration document (any id)
//   GET  /ipAddress                    {"ip":"<caller's address>"}
//   POST /store-device-id              keeps radio_id and device_id; ip:"<caller's address>"
//   GET  /probe                        a small page for the connectivity gate
//   GET  /posted-device-ids            what /store-device-id has kept, as JSON
//   GET  /<file>                       the built page, when a page folder is served
// and answers cross-origin requests from its own origin (the page's) only.
// Faults can be switched at any time: an error status for the next N requests, a
// delay before each reply, a document cut short, a document with an empty game list.
// Plain HTTP goes through the connection gate and its limits; HTTPS (for certificate
// tests) through cpp-httplib's own loop, with the same timeouts and body limit. Only
// the most recent posted devices are kept, so a stream of posts cannot fill memory.

#include "services/connection_gate.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace services {

struct ServiceFaults {
  std::atomic<int> failNext = 0;  // requests still to answer with errorStatus
  std::atomic<int> errorStatus = 500;
  std::atomic<int> delayMs = 0;  // before every reply
  std::atomic<bool> brokenBody = false;
  std::atomic<bool> emptyGameList = false;
};

struct TlsFiles {
  std::string certificateFile;
  std::string privateKeyFile;
};

struct ServiceLimits {
  ConnectionLimits connections;
  std::size_t keptDevices = 1000;  // the most recent posts kept; older ones are let go
};

struct PostedDevice {
  std::string radioId;
  std::string deviceId;
  std::string contentType;
};

class ServicesServer {
 public:
  // `document` is the configuration document served as it is.
  ServicesServer(std::string document, std::optional<TlsFiles> tls = std::nullopt, ServiceLimits limits = {});
  ~ServicesServer();
  ServicesServer(const ServicesServer&) = delete;
  ServicesServer& operator=(const ServicesServer&) = delete;

  // Serves the files of `folder` (the built page) at the root too; call before Start.
  bool ServePage(const std::string& folder);
  // Binds 127.0.0.1:`port` (0: a free port) and serves on a thread of its own.
  bool Start(int port, std::string& error);
  // Ends delays in progress and stops serving.
  void Stop();

  int port() const { return port_; }
  std::string baseUrl() const;

  ServiceFaults& faults() { return faults_; }
  void SetDocument(std::string document);
  // The most recent posts, oldest first, and how many came in all.
  std::vector<PostedDevice> postedDevices() const;
  long long postCount() const { return posts_; }
  int requestCount() const { return requests_; }
  // Requests whose path starts with `prefix`, failed ones included (counted for the
  // first paths seen, enough for any test).
  int requestsTo(const std::string& prefix) const;

 private:
  void Routes();
  // Applies the delay and the error-status fault; true when the request is to fail.
  bool DelayAndMaybeFail(const std::string& path);
  std::string ServedDocument() const;

  class Answering;

  std::unique_ptr<httplib::Server> server_;
  Answering* answering_ = nullptr;  // server_ when it answers what the gate read
  std::unique_ptr<ConnectionGate> gate_;
  ServiceLimits limits_;
  bool tls_ = false;
  int port_ = 0;
  std::atomic<bool> listenEnded_ = false;
  std::thread thread_;
  ServiceFaults faults_;
  std::atomic<int> requests_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::string document_;
  std::deque<PostedDevice> posted_;
  long long posts_ = 0;
  std::map<std::string, int> pathCounts_;
};

// A loopback port that nothing listens on, for a refused connection.
int ClosedLoopbackPort();

}  // namespace services
