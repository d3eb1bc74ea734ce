#pragma once
// Where the remote services are and how the HTTP client behaves, from the command
// line or else the settings file:
//   "remote.config_host", "remote.device_host", "remote.probe_url"   text, http(s) addresses
//   "http.ca_file"                                                   text, a file of certificates
//   "http.connect_timeout", "http.timeout"                           float, seconds
//   "http.log_requests"                                              int, 0 switches request logging off

#include "app/app_options.h"
#include "engine/core/world.h"

namespace app {

// Sets the world's hosts and HTTP client before the first scene sends anything.
void ApplyRemoteSettings(engine::World& world, const AppOptions& options);

}  // namespace app
