#pragma once
// ConnectionGate: the front door of murkle-services on loopback. One thread watches
// every open connection and reads each request whole (head and body) before a worker
// sees it, so a connection that sends nothing or drips a byte at a time costs a file
// descriptor, never a worker. It enforces the limits below itself: a connection over
// the limit gets 503, silence or a request that takes too long 408, a head too long
// 431, a declared body too large 413 (before any of the body is read), a body without
// a declared length 411. Every connection carries one request; it is closed after its
// answer.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace services {

struct ConnectionLimits {
  int maxConnections = 2048;                       // open at once, waiting or being answered
  std::chrono::milliseconds idleTimeout{2000};     // longest silence while a request arrives
  std::chrono::milliseconds requestTimeout{5000};  // the whole request, from the connection's start
  std::chrono::milliseconds writeTimeout{5000};    // the whole answer
  std::size_t maxHeadBytes = 16 * 1024;
  std::size_t maxBodyBytes = 16 * 1024;
  int workers = 8;
};

// A request read whole, on the connection it came by.
struct ArrivedRequest {
  int socket = -1;
  std::string bytes;
  std::string peerAddress;
  int peerPort = 0;
};

class ConnectionGate {
 public:
  // Runs on a worker thread and writes its answer to the request's socket; the gate
  // closes the socket after it.
  using Answer = std::function<void(const ArrivedRequest&)>;

  ConnectionGate(ConnectionLimits limits, Answer answer);
  ~ConnectionGate();
  ConnectionGate(const ConnectionGate&) = delete;
  ConnectionGate& operator=(const ConnectionGate&) = delete;

  // Listens on 127.0.0.1:`port` (0: a free port) and serves on threads of its own;
  // the port, or -1 with `error`.
  int Start(int port, std::string& error);
  // Closes every connection waiting for its request and lets the answers in progress end.
  void Stop();

  const ConnectionLimits& limits() const { return limits_; }

 private:
  class Loop;
  ConnectionLimits limits_;
  Answer answer_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace services
