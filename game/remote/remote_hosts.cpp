/*
 * Builds an address by stripping the host's trailing slashes and appending the path unchanged.
 */
#include "game/remote/remote_hosts.h"

std::string RemoteHosts::Join(const std::string& host, const std::string& path) {
  std::string base = host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}
