#pragma once
// CurlTransport: requests carried by libcurl on one worker thread of its own, so the
// game thread never waits on the network. TLS peers are always verified; redirects and
// proxies are never followed, so a request reaches only the host in its URL.

#include "platform/http/http_settings.h"
#include "platform/http/http_transport.h"

#include <memory>

namespace platform {

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(HttpSettings settings = {});
  ~CurlTransport() override;  // abandons requests still in flight

  void Start(HttpRequest request, Completion done) override;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
