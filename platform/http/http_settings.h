#pragma once
// Settings of the HTTP client that a player or a test may change.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct HttpSettings {
  // Trusted certificates instead of the system's (a test server's own certificate).
  std::optional<std::string> caFile;
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  // A larger reply fails rather than filling memory.
  std::size_t maxReplyBytes = 8u << 20;
};

}  // namespace platform
