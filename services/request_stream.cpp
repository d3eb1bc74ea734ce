/*
 * Lets httplib handle a request that is already in memory: reads copy from the stored bytes, and
 * writes go to the socket in pieces, each after a wait bounded by the write deadline. The deadline
 * is fixed at construction, and the request is held by reference, so it must outlive the stream.
 */
#include "services/request_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace services {

namespace {

// Clamped at 0 because poll takes a negative timeout as "wait forever".
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

}  // namespace

RequestStream::RequestStream(const ArrivedRequest& request, std::chrono::milliseconds writeTimeout)
    : request_(request), writeDeadline_(std::chrono::steady_clock::now() + writeTimeout) {}

bool RequestStream::is_writable() const {
  pollfd watched{request_.socket, POLLOUT, 0};
  return ::poll(&watched, 1, MillisecondsUntil(writeDeadline_)) > 0 && (watched.revents & POLLOUT) != 0;
}

ssize_t RequestStream::read(char* into, std::size_t size) {
  // `readAt_` never passes the end, so the subtraction cannot wrap. Once all is read the count is
  // 0, which means end of stream.
  const std::size_t count = std::min(size, request_.bytes.size() - readAt_);
  std::memcpy(into, request_.bytes.data() + readAt_, count);
  readAt_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t RequestStream::write(const char* from, std::size_t size) {
  std::size_t sent = 0;
  while (sent < size) {
    if (!is_writable()) return -1;  // the client stopped reading: the answer is given up
    // MSG_DONTWAIT sends only what fits now, so the waiting stays in is_writable; MSG_NOSIGNAL
    // turns a closed peer into an error instead of a SIGPIPE.
    const ssize_t now = ::send(request_.socket, from + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (now < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    if (now > 0) sent += static_cast<std::size_t>(now);
  }
  return static_cast<ssize_t>(sent);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = request_.peerAddress;
  port = request_.peerPort;
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ip.clear();
  port = 0;
  // On failure the caller gets an empty address and port 0.
  if (::getsockname(request_.socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  ip = text;
  port = ntohs(address.sin_port);
}

}  // namespace services
