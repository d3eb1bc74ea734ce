#pragma once
// The page's side of murkle-services: the built page's files from one folder, and the
// answers a browser needs before it lets a page read a reply from another origin
// (CORS) — given only to the server's own origin, the one the page is served from.

#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace services {

// The origins a page served by this server has at `port`: http://127.0.0.1:port and
// http://localhost:port.
std::vector<std::string> OwnOrigins(int port, bool tls);

// Adds the CORS headers to `response` when `request` comes from one of `origins`, and
// answers a preflight (OPTIONS) itself; true when the request is answered.
bool AnswerCrossOrigin(const httplib::Request& request, httplib::Response& response,
                       const std::vector<std::string>& origins);

// Serves the files of `folder` at the root, with the types a browser insists on
// (application/wasm). False when the folder cannot be served.
bool MountPage(httplib::Server& server, const std::string& folder);

}  // namespace services
