#pragma once
// FetchTransport: requests carried by the browser's fetch in the page. Replies come
// back on the page's one thread between frames. As with libcurl on the desktop, a
// redirect is never followed, no cookies or credentials go along, a request that takes
// longer than the whole-request timeout is aborted, and a larger reply than allowed fails.

#include "platform/http/http_settings.h"
#include "platform/http/http_transport.h"

namespace platform {

class FetchTransport : public HttpTransport {
 public:
  explicit FetchTransport(HttpSettings settings = {}) : settings_(std::move(settings)) {}
  ~FetchTransport() override;  // abandons requests still in flight

  void Start(HttpRequest request, Completion done) override;

 private:
  HttpSettings settings_;
};

}  // namespace platform
