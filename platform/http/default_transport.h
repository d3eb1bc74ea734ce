#pragma once
// The transport a build carries requests with when no test swaps in its own: libcurl
// on the desktop, the browser's fetch in the page. Each build links exactly one.

#include <memory>

#include "platform/http/http_settings.h"
#include "platform/http/http_transport.h"

namespace platform {

std::unique_ptr<HttpTransport> MakeDefaultTransport(const HttpSettings& settings);

}  // namespace platform
