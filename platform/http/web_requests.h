#pragma once
// WebRequests: the game's web request facility. A request goes out through the
// transport (libcurl unless a test swaps in its own) and its success or failure
// callback runs on the game thread at the start of the next frame after the reply
// came, so the frame never waits on the network. A request whose URL is not an http
// or https address is never sent: it fails with a text that says so, which is how the
// game runs offline when no host is set.

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "platform/http/http_request.h"
#include "platform/http/http_settings.h"
#include "platform/http/http_transport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

class WebRequests : public engine::WorldService {
 public:
  using OnSuccess = std::function<void(const std::string& body)>;
  using OnFailure = std::function<void(const HttpFailure& failure)>;

  explicit WebRequests(engine::World& world);
  ~WebRequests() override;

  // A new libcurl transport with these settings; requests in flight are abandoned.
  void Configure(const HttpSettings& settings);
  void SetTransport(std::unique_ptr<HttpTransport> transport);
  const HttpSettings& settings() const { return settings_; }

  // The switch over every request's own logging flag.
  void SetLogging(bool enabled) { logging_ = enabled; }
  bool logging() const { return logging_; }

  // With an owner, the callbacks are dropped if the owner is destroyed before the reply.
  void Send(HttpRequest request, engine::Component* owner, OnSuccess onSuccess, OnFailure onFailure);

  int sentCount() const { return sent_; }
  int failedCount() const { return failed_; }
  int inFlightCount() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    HttpRequest request;
    bool owned = false;
    engine::Ref<engine::Component> owner;
    OnSuccess onSuccess;
    OnFailure onFailure;
  };
  struct Inbox;

  void DeliverReplies();
  void Deliver(Pending& pending, const HttpResponse& response);

  engine::World& world_;
  HttpSettings settings_;
  std::unique_ptr<HttpTransport> transport_;
  std::shared_ptr<Inbox> inbox_;
  std::unordered_map<std::uint64_t, Pending> pending_;
  std::uint64_t nextId_ = 1;
  bool logging_ = true;
  int sent_ = 0;
  int failed_ = 0;
};

}  // namespace platform
