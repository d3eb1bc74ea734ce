#pragma once
// RemoteHosts: where the remote services are, as the session's settings set them.
// A host is a base address such as "https://config.example:8443"; an empty one means
// there is no such server, and every request to it fails without leaving the device.

#include "engine/core/world.h"

#include <string>

class RemoteHosts : public engine::WorldService {
 public:
  explicit RemoteHosts(engine::World&) {}

  std::string configurationHost;
  std::string deviceReportingHost;
  // The full address of the page the connectivity gate fetches.
  std::string probeAddress;

  // `host` followed by `path`, without a doubled slash; the bare path without a host.
  static std::string Join(const std::string& host, const std::string& path);
};
