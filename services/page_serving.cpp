/*
 * Decides which browser origins may read the server's replies and mounts the built page's folder
 * on the httplib server. The pre-routing handler in ServicesServer passes each request through
 * AnswerCrossOrigin with the list from OwnOrigins, so a preflight ends there and other requests go
 * on to the routes.
 */
#include "services/page_serving.h"

#include <httplib.h>

#include <algorithm>

namespace services {

std::vector<std::string> OwnOrigins(int port, bool tls) {
  const std::string scheme = tls ? "https://" : "http://";
  const std::string suffix = ":" + std::to_string(port);
  return {scheme + "127.0.0.1" + suffix, scheme + "localhost" + suffix};
}

bool AnswerCrossOrigin(const httplib::Request& request, httplib::Response& response,
                       const std::vector<std::string>& origins) {
  // Caches must not hand one origin's answer to another.
  response.set_header("Vary", "Origin");
  // A request without this header yields an empty string, which matches no origin, so it gets no
  // CORS permission but is still served.
  const std::string origin = request.get_header_value("Origin");
  const bool own = std::find(origins.begin(), origins.end(), origin) != origins.end();
  if (own) response.set_header("Access-Control-Allow-Origin", origin);
  if (request.method != "OPTIONS") return false;
  if (own) {
    response.set_header("Access-Control-Allow-Methods", "GET, POST");
    response.set_header("Access-Control-Allow-Headers", "Content-Type");
    response.set_header("Access-Control-Max-Age", "600");
    response.status = 204;
  } else {
    // A refused preflight counts as answered too, so it never reaches a route.
    response.status = 403;
  }
  return true;
}

bool MountPage(httplib::Server& server, const std::string& folder) {
  server.set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
  server.set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
  server.set_file_extension_and_mimetype_mapping("js", "text/javascript");
  return server.set_mount_point("/", folder);
}

}  // namespace services
