#pragma once
// HttpTransport: what carries requests to a server. The game reaches it only through
// WebRequests, so a test can put a recording stand-in in place of the network.

#include "platform/http/http_request.h"

#include <functional>

namespace platform {

class HttpTransport {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~HttpTransport() = default;

  // Starts the request and returns at once; `done` runs exactly once, on any thread,
  // unless the transport is destroyed first.
  virtual void Start(HttpRequest request, Completion done) = 0;
};

}  // namespace platform
