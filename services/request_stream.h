#pragma once
// RequestStream: a request the connection gate has read whole, offered to cpp-httplib
// as the stream it reads the request from and writes the answer to. Reading serves the
// bytes already read; writing goes to the socket until the answer's deadline.

#include <httplib.h>

#include <chrono>
#include <cstddef>

#include "services/connection_gate.h"

namespace services {

class RequestStream : public httplib::Stream {
 public:
  RequestStream(const ArrivedRequest& request, std::chrono::milliseconds writeTimeout);

  bool is_readable() const override { return readAt_ < request_.bytes.size(); }
  bool is_writable() const override;
  ssize_t read(char* into, std::size_t size) override;
  ssize_t write(const char* from, std::size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return request_.socket; }

 private:
  const ArrivedRequest& request_;
  std::size_t readAt_ = 0;
  std::chrono::steady_clock::time_point writeDeadline_;
};

}  // namespace services
