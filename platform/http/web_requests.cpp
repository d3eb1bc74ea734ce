/*
 * Sends requests and runs their callbacks on the game thread. Send gives a request an id, passes
 * it to the transport and keeps its callbacks in pending_ under that id. The transport's
 * completion only puts the response in the inbox, whose mutex guards it between the threads.
 * DeliverReplies, which the world runs in its BeforeStart phase, empties the inbox and matches
 * each response to its pending entry.
 */
#include "platform/http/web_requests.h"

#include "engine/base/logged_call.h"
#include "engine/core/game_object.h"
#include "platform/http/default_transport.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::string Describe(const HttpRequest& request) {
  return std::string("http: ") + MethodName(request.method) + " " + request.url;
}

}  // namespace

const char* MethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// Replies handed over by the transport's thread, waiting for the next frame.
struct WebRequests::Inbox {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, HttpResponse>> replies;

  void Put(std::uint64_t id, HttpResponse response) {
    const std::lock_guard lock(mutex);
    replies.emplace_back(id, std::move(response));
  }
  std::vector<std::pair<std::uint64_t, HttpResponse>> TakeAll() {
    // Swapped out under the lock, so callbacks run without it and the transport can go on adding
    // replies.
    const std::lock_guard lock(mutex);
    return std::exchange(replies, {});
  }
};

WebRequests::WebRequests(engine::World& world)
    : world_(world), transport_(MakeDefaultTransport({})), inbox_(std::make_shared<Inbox>()) {
  world_.AddSystem(engine::FramePhase::BeforeStart, [this] { DeliverReplies(); });
}

WebRequests::~WebRequests() = default;

void WebRequests::Configure(const HttpSettings& settings) {
  settings_ = settings;
  SetTransport(MakeDefaultTransport(settings));
}

void WebRequests::SetTransport(std::unique_ptr<HttpTransport> transport) {
  // The old transport stops first, so no reply of it can arrive after this.
  transport_ = std::move(transport);
  // Replies already in the inbox go too, and the pending callbacks are dropped without being
  // called, not even onFailure.
  inbox_->TakeAll();
  pending_.clear();
}

void WebRequests::Send(HttpRequest request, engine::Component* owner, OnSuccess onSuccess, OnFailure onFailure) {
  const std::uint64_t id = nextId_++;
  ++sent_;
  if (request.logRequest && logging_) world_.log().Write(Describe(request));
  if (!IsWebAddress(request.url)) {
    HttpResponse refused;
    refused.error = "not sent: no server is set for " + request.url;
    inbox_->Put(id, std::move(refused));
  } else {
    // The request is copied because pending_ keeps it for the log. The completion holds the inbox
    // rather than `this`, so it can still run while this object is being destroyed.
    transport_->Start(request, [inbox = inbox_, id](HttpResponse response) { inbox->Put(id, std::move(response)); });
  }
  // A reply that arrives before this line only waits in the inbox, since DeliverReplies runs later
  // on this same thread.
  pending_.emplace(id, Pending{std::move(request), owner != nullptr, engine::Ref<engine::Component>(owner),
                               std::move(onSuccess), std::move(onFailure)});
}

void WebRequests::DeliverReplies() {
  for (auto& [id, response] : inbox_->TakeAll()) {
    auto found = pending_.find(id);
    if (found == pending_.end()) continue;  // from a transport that was replaced
    // Moved out and erased before the callback runs, since the callback may call Send or
    // SetTransport and change pending_.
    Pending pending = std::move(found->second);
    pending_.erase(found);
    Deliver(pending, response);
  }
}

void WebRequests::Deliver(Pending& pending, const HttpResponse& response) {
  if (!response.succeeded) ++failed_;
  if (pending.request.logRequest && logging_) {
    world_.log().Write(Describe(pending.request) + (response.succeeded
                                                        ? " -> " + std::to_string(response.status) + ", " +
                                                              std::to_string(response.body.size()) + " bytes"
                                                        : " failed: " + response.error));
  }
  // `owned` tells a request sent without an owner, whose callbacks still run, from one whose owner
  // has since been destroyed.
  if (pending.owned && !pending.owner) return;
  engine::CallLoggingFailure(
      world_.log(),
      [&] {
        if (response.succeeded) {
          if (pending.onSuccess) pending.onSuccess(response.body);
        } else if (pending.onFailure) {
          pending.onFailure(HttpFailure{response.error, response.replyRefused});
        }
      },
      [&] { return Describe(pending.request) + ": reply handler failed"; });
}

}  // namespace platform
