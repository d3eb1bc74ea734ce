/*
 * Tests a ServicesServer that hands out page files beside its own services, and which web origins
 * may read its replies. The fixture writes two files to a temporary folder, passes that folder to
 * the server, starts it on a free port and connects an HTTP client. The cross-origin tests reuse
 * that fixture and run once per origin in a table.
 */
#include "services/page_serving.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/temp_folder.h"
#include "services/loopback.h"

namespace services {
namespace {

class PageServing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder_.path() / "index.html") << "<html>page</html>";
    std::ofstream(folder_.path() / "murkle-arena.wasm") << "\0asm";
    server_ = std::make_unique<ServicesServer>(loopback::ShippedDocument());
    // The folder is handed over before Start, and the client is made after it because port 0 lets
    // the system choose the port.
    ASSERT_TRUE(server_->ServePage(folder_.path().string()));
    std::string error;
    ASSERT_TRUE(server_->Start(0, error)) << error;
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }
  // An origin is scheme, host and port, so it can be built only once the server has its port.
  std::string OwnOrigin() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }

  // Members are destroyed in reverse order: client first, then server, and the folder last, so it
  // outlives the server using it.
  TempFolder folder_;
  std::unique_ptr<ServicesServer> server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(PageServing, ServesThePageFilesWithTheTypesABrowserNeeds) {
  auto page = client_->Get("/index.html");
  // A result without a reply must not be dereferenced, so this has to stop the test instead of
  // only noting a failure.
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<html>page</html>");
  auto wasm = client_->Get("/murkle-arena.wasm");
  ASSERT_TRUE(wasm);
  EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
  // The services still answer beside the files.
  auto ip = client_->Get("/ipAddress");
  ASSERT_TRUE(ip);
  EXPECT_EQ(ip->body, R"({"ip":"127.0.0.1"})");
  // A path that climbs out of the page folder must be answered with 404.
  auto missing = client_->Get("/../services_server.h");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

struct OriginCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool own;             // the server's own origin (else the text below)
  const char* foreign;  // another origin
  bool allowed;
};

class CrossOrigin : public PageServing, public ::testing::WithParamInterface<OriginCase> {};

// A foreign origin still gets status 200 for a plain GET. What differs is the missing allow
// header, without which a browser keeps the reply from the calling page.
TEST_P(CrossOrigin, OnlyTheServersOwnOriginMayReadReplies) {
  const std::string origin = GetParam().own ? OwnOrigin() : GetParam().foreign;
  auto reply = client_->Get("/video_games/production/53", {{"Origin", origin}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->has_header("Access-Control-Allow-Origin"), GetParam().allowed);
  if (GetParam().allowed) {
    // The header must repeat the exact origin; a wildcard would fail here.
    EXPECT_EQ(reply->get_header_value("Access-Control-Allow-Origin"), origin);
  }

  // Browsers send this OPTIONS request ahead of a cross-origin POST with such headers. Unlike the
  // GET, it is refused outright with 403 for a foreign origin.
  auto preflight = client_->Options("/store-device-id", {{"Origin", origin},
                                                         {"Access-Control-Request-Method", "POST"},
                                                         {"Access-Control-Request-Headers", "content-type"}});
  ASSERT_TRUE(preflight);
  EXPECT_EQ(preflight->status, GetParam().allowed ? 204 : 403);
  EXPECT_EQ(preflight->has_header("Access-Control-Allow-Methods"), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Origins, CrossOrigin,
                         ::testing::Values(OriginCase{"own", true, "", true},
                                           OriginCase{"another_port", false, "http://127.0.0.1:1", false},
                                           OriginCase{"another_site", false, "https://evil.example", false},
                                           OriginCase{"none", false, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace services
