/*
 * Accepts connections on the loopback address and reads each request in full before a worker sees
 * it, so a slow client holds no worker. One loop thread waits in epoll, collects bytes per socket
 * in waiting_ and checks head and body against the limits. A complete request goes to HandOver,
 * which passes the socket to the pool, where Answer runs and the socket is then closed. A request
 * that breaks a limit is refused by the loop itself. A socket belongs either to the loop or to a
 * worker, never to both.
 */
#include "services/connection_gate.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {

namespace {

using Clock = std::chrono::steady_clock;

// How long a refused connection may go on sending before it is closed: the client
// gets to read its refusal instead of a reset.
constexpr auto kRefusalLinger = std::chrono::milliseconds(1000);
// Also the longest that epoll_wait sleeps, so deadlines are noticed even when no socket has
// anything to read.
constexpr auto kDeadlineSweep = std::chrono::milliseconds(50);
// Read at most this much from one connection per turn, so a fast sender cannot keep the
// loop from the others.
constexpr int kReadsPerTurn = 4;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// What a request head says of its body: its declared length, or the status that refuses it.
struct BodyPlan {
  std::size_t length = 0;
  int refusal = 0;
  bool expectsContinue = false;
};

// Expects the head with the last header's line end included. Each header is found between two
// CRLFs, so the request line before the first one is skipped. `Content-Length: 5` given twice
// counts as 5; 5 and then 6 gives 400, because the end of the body would be ambiguous.
BodyPlan PlanBody(std::string_view head, std::size_t maxBody) {
  BodyPlan plan;
  std::optional<std::size_t> declared;
  std::size_t start = head.find("\r\n");
  while (start != std::string_view::npos && start + 2 < head.size()) {
    start += 2;
    const std::size_t end = std::min(head.find("\r\n", start), head.size());
    const std::string_view line = head.substr(start, end - start);
    start = end;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Transfer-Encoding")) {
      plan.refusal = 411;  // only bodies of a declared length are taken
      return plan;
    }
    if (SameName(name, "Expect")) plan.expectsContinue = SameName(value, "100-continue");
    if (!SameName(name, "Content-Length")) continue;
    std::size_t length = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
    // Digits beyond what size_t holds are a well-formed length that is too large, hence 413 rather
    // than 400.
    if (ec == std::errc::result_out_of_range) {
      plan.refusal = 413;
      return plan;
    }
    if (value.empty() || ec != std::errc() || ptr != value.data() + value.size()) {
      plan.refusal = 400;
      return plan;
    }
    if (declared && *declared != length) {
      plan.refusal = 400;
      return plan;
    }
    declared = length;
  }
  plan.length = declared.value_or(0);
  if (plan.length > maxBody) plan.refusal = 413;
  return plan;
}

// Runs on the loop thread, so it must not block: what the socket buffer cannot take is lost.
// MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
void SendWhatFits(int socket, std::string_view bytes) {
  (void)::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

const char* Reason(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 431:
      return "Request Header Fields Too Large";
    default:
      return "Service Unavailable";
  }
}

std::string Refusal(int status) {
  return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace

class ConnectionGate::Loop {
 public:
  // At least one worker, since a pool of none would never answer. `limits` and `answer` are kept
  // by reference and must outlive the loop.
  Loop(const ConnectionLimits& limits, const Answer& answer)
      : limits_(limits), answer_(answer), workers_(static_cast<std::size_t>(std::max(1, limits.workers))) {}

  ~Loop() { Stop(); }

  int Start(int port, std::string& error) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t length = sizeof address;
    // Port 0 lets the system choose; getsockname then reads the chosen port into `address` for the
    // return value.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, SOMAXCONN) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      error = "cannot listen on 127.0.0.1:" + std::to_string(port);
      return -1;
    }
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    Watch(listener_);
    Watch(wake_);
    // Started last, since Run uses the descriptors set up above from its first turn.
    thread_ = std::thread([this] { Run(); });
    return ntohs(address.sin_port);
  }

  void Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (thread_.joinable()) {
      // The flag is set before the wake-up, so the loop, once woken, sees it and ends.
      stopping_ = true;
      const std::uint64_t one = 1;
      (void)::write(wake_, &one, sizeof one);
      thread_.join();
    }
    // waiting_ may be touched here only because the loop thread has been joined or never started.
    // The pool shuts down after the loop, which could otherwise still enqueue requests.
    for (const auto& [socket, waiting] : waiting_) Close(socket);
    waiting_.clear();
    workers_.shutdown();
    for (int fd : {listener_, epoll_, wake_}) {
      if (fd >= 0) ::close(fd);
    }
  }

 private:
  struct Waiting {
    std::string bytes;
    std::size_t headEnd = 0;  // 0 until the head is complete
    std::size_t total = 0;    // head and body, once the head is read
    Clock::time_point started, lastByte;
    std::optional<Clock::time_point> refusedUntil;  // set once refused: read and drop
    std::string peerAddress;
    int peerPort = 0;
  };

  void Watch(int socket) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = socket;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
  }

  void Close(int socket) {
    ::close(socket);
    --open_;
  }

  void Run() {
    std::vector<epoll_event> events(256);
    while (!stopping_) {
      const int count = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()),
                                     static_cast<int>(kDeadlineSweep.count()));
      for (int i = 0; i < count; ++i) {
        const int socket = events[i].data.fd;
        if (socket == listener_) {
          AcceptAll();
        } else if (socket != wake_) {
          ReadFrom(socket);
        }
      }
      SweepDeadlines();
    }
  }

  void AcceptAll() {
    while (true) {
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      const int socket =
          ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      ++open_;
      // open_ also counts connections held by workers and refused ones that still linger, not just
      // those being read. With maxConnections at 100, the 101st is told 503 and closed at once.
      if (open_ > limits_.maxConnections) {
        SendWhatFits(socket, Refusal(503));
        Close(socket);
        continue;
      }
      char text[INET_ADDRSTRLEN] = {};
      ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
      Waiting& waiting = waiting_[socket];
      waiting.started = waiting.lastByte = Clock::now();
      waiting.peerAddress = text;
      waiting.peerPort = ntohs(peer.sin_port);
      Watch(socket);
    }
  }

  void ReadFrom(int socket) {
    const auto found = waiting_.find(socket);
    if (found == waiting_.end()) return;
    Waiting& waiting = found->second;
    char buffer[16 * 1024];
    for (int turn = 0; turn < kReadsPerTurn; ++turn) {
      const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
      // End of stream or a real error ends the connection, even with half a request read. EAGAIN
      // and EINTR only end the turn; epoll reports the socket again if bytes remain.
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        Drop(found);
        return;
      }
      if (got < 0) break;
      waiting.lastByte = Clock::now();
      if (waiting.refusedUntil) continue;
      waiting.bytes.append(buffer, static_cast<std::size_t>(got));
      if (const int refusal = Examine(socket, waiting)) {
        Refuse(socket, waiting, refusal);
        continue;
      }
      if (waiting.headEnd != 0 && waiting.bytes.size() >= waiting.total) {
        HandOver(found);
        return;
      }
    }
  }

  // Finds the end of the head and what it says of the body; a refusal's status, or 0.
  int Examine(int socket, Waiting& waiting) {
    if (waiting.headEnd == 0) {
      const std::size_t end = waiting.bytes.find("\r\n\r\n");
      if (end == std::string::npos) return waiting.bytes.size() > limits_.maxHeadBytes ? 431 : 0;
      // Only the head counts against this limit; body bytes that came in the same read do not.
      if (end + 4 > limits_.maxHeadBytes) return 431;
      // For `GET / HTTP/1.1` followed by an empty line, the mark is found at 14, so headEnd and
      // total are both 18.
      waiting.headEnd = end + 4;
      const BodyPlan plan = PlanBody(std::string_view(waiting.bytes).substr(0, end + 2), limits_.maxBodyBytes);
      if (plan.refusal) return plan.refusal;
      waiting.total = waiting.headEnd + plan.length;
      // Reached only when the body is acceptable, so a client waiting for permission is not
      // invited to send one that is refused. If the body is already here, no invitation is needed.
      if (plan.expectsContinue && waiting.bytes.size() < waiting.total) {
        SendWhatFits(socket, "HTTP/1.1 100 Continue\r\n\r\n");
      }
    }
    return 0;
  }

  void Refuse(int socket, Waiting& waiting, int status) {
    SendWhatFits(socket, Refusal(status));
    ::shutdown(socket, SHUT_WR);
    waiting.bytes.clear();
    // clear() alone could keep the buffer allocated for the whole linger.
    waiting.bytes.shrink_to_fit();
    waiting.refusedUntil = Clock::now() + kRefusalLinger;
  }

  void Drop(std::unordered_map<int, Waiting>::iterator found) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
    Close(found->first);
    waiting_.erase(found);
  }

  void HandOver(std::unordered_map<int, Waiting>::iterator found) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, found->first, nullptr);
    Waiting& waiting = found->second;
    waiting.bytes.resize(waiting.total);  // anything after the body is not read
    auto request = std::make_shared<ArrivedRequest>(
        ArrivedRequest{found->first, std::move(waiting.bytes), std::move(waiting.peerAddress), waiting.peerPort});
    // Erased before the worker can close the socket: its number may then be reused by the next
    // accept, which must find no old entry.
    waiting_.erase(found);
    // From here the worker owns the socket, which is still non-blocking, and closes it after the
    // answer.
    workers_.enqueue([this, request] {
      answer_(*request);
      ::shutdown(request->socket, SHUT_WR);
      Close(request->socket);
    });
  }

  void SweepDeadlines() {
    const Clock::time_point now = Clock::now();
    if (now < nextSweep_) return;
    nextSweep_ = now + kDeadlineSweep;
    std::vector<int> late;
    for (auto& [socket, waiting] : waiting_) {
      // idleTimeout restarts with each read, requestTimeout does not: a client sending one byte a
      // second is still refused once requestTimeout has passed.
      if (waiting.refusedUntil) {
        if (now >= *waiting.refusedUntil) late.push_back(socket);
      } else if (now - waiting.lastByte >= limits_.idleTimeout || now - waiting.started >= limits_.requestTimeout) {
        Refuse(socket, waiting, 408);
      }
    }
    // Dropped after the iteration, since Drop erases from waiting_; Refuse leaves the map's
    // entries in place.
    for (int socket : late) Drop(waiting_.find(socket));
  }

  const ConnectionLimits& limits_;
  const Answer& answer_;
  httplib::ThreadPool workers_;
  int listener_ = -1, epoll_ = -1, wake_ = -1;
  std::atomic<bool> stopping_ = false;
  bool stopped_ = false;
  // Atomic because workers lower it in Close while the loop raises it.
  std::atomic<int> open_ = 0;
  std::unordered_map<int, Waiting> waiting_;  // loop thread only
  Clock::time_point nextSweep_{};
  std::thread thread_;
};

ConnectionGate::ConnectionGate(ConnectionLimits limits, Answer answer) : limits_(limits), answer_(std::move(answer)) {}

ConnectionGate::~ConnectionGate() { Stop(); }

int ConnectionGate::Start(int port, std::string& error) {
  // An earlier loop is stopped and its listener closed by this assignment, before the new one
  // binds, so the same port can be taken again.
  loop_ = std::make_unique<Loop>(limits_, answer_);
  const int bound = loop_->Start(port, error);
  if (bound < 0) loop_.reset();
  return bound;
}

void ConnectionGate::Stop() {
  if (loop_) loop_->Stop();
  loop_.reset();
}

}  // namespace services
