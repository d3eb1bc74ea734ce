/*
 * Runs HTTP requests on one worker thread that drives a curl multi handle. Start queues a request
 * under a mutex and wakes the worker, which configures an easy handle for it, lets curl move the
 * bytes and turns the finished transfer into an HttpResponse. Completions therefore run on the
 * worker thread, and a slow one holds up the other transfers. The multi handle and the running
 * transfers belong to the worker until it has been joined; other threads only queue, wake and
 * stop.
 */
#include "platform/http/curl_transport.h"

#include "platform/http/default_transport.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace platform {

namespace {

// curl_global_init is not thread-safe; every transport shares one initialisation.
void InitialiseCurlOnce() {
  // A function-local static is initialised once even when several threads arrive together.
  static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)initialised;
}

// Everything one request needs until it ends. Curl keeps raw pointers into it (body, headers,
// error buffer), so it stays at one heap address while its unique_ptr moves from the queue to the
// running map.
struct Transfer {
  HttpRequest request;
  HttpTransport::Completion done;
  std::string body;
  bool tooLarge = false;
  std::size_t maxBytes = 0;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
};

// The limit is inclusive: with maxBytes 10 and 8 bytes held, a chunk of 2 is kept and a chunk of 3
// is refused whole.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// Size refusals are tested first, because a stop made by AppendBody also arrives as a curl error
// and would otherwise be reported as a plain write failure.
HttpResponse Outcome(CURL* easy, CURLcode code, Transfer& transfer) {
  HttpResponse response;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
    // Marks a reply whose status was fine but whose size was not: an oversized 200 sets this, an
    // oversized 404 does not.
    response.replyRefused = response.status > 0 && response.status < 400;
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
    if (transfer.errorText[0] != '\0') response.error += std::string(": ") + transfer.errorText;
  } else if (response.status >= 400) {
    response.error = "HTTP error " + std::to_string(response.status);
    response.body = std::move(transfer.body);
  } else {
    // Redirects are not followed, so a 302 also lands here as a success with its own status.
    response.succeeded = true;
    response.body = std::move(transfer.body);
  }
  return response;
}

}  // namespace

// The worker owns a curl multi handle; Start hands it requests through a queue and
// wakes its poll.
class CurlTransport::Worker {
 public:
  explicit Worker(HttpSettings settings) : settings_(std::move(settings)) {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    // Started last, since Run uses the multi handle at once.
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    // Set before the wakeup, so the woken worker sees it and leaves its loop. After the join this
    // thread may touch the running map; transfers still queued or running are dropped without
    // their completion being called.
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    for (auto& [easy, transfer] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_slist_free_all(transfer->headers);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
  }

  void Submit(HttpRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    transfer->maxBytes = settings_.maxReplyBytes;
    {
      const std::lock_guard lock(mutex_);
      queued_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

 private:
  void Run() {
    while (!stopping_) {
      AddQueued();
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      FinishDone();
      // Sleeps until a socket is ready, a curl timer is due, a wakeup arrives or a second passes.
      // A wakeup sent just before this call still ends it at once, so a fresh request does not
      // wait.
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  void AddQueued() {
    std::deque<std::unique_ptr<Transfer>> taken;
    {
      const std::lock_guard lock(mutex_);
      // Swapping keeps the lock short: Submit is not blocked while handles are set up.
      taken.swap(queued_);
    }
    for (auto& transfer : taken) {
      CURL* easy = curl_easy_init();
      Configure(easy, *transfer);
      curl_multi_add_handle(multi_, easy);
      running_.emplace(easy, std::move(transfer));
    }
  }

  void Configure(CURL* easy, Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // ignore proxy variables: only the named host
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (settings_.caFile) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile->c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    // A reply that announces its size is refused before its body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (request.method == HttpMethod::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The explicit size lets a body contain zero bytes. Curl does not copy the body, so it must
      // live in the transfer, not in a local.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
      if (!request.contentType.empty()) {
        transfer.headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
      }
    }
  }

  void FinishDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Copied out now, because the message is no longer valid once its handle is removed from the
      // multi handle.
      const CURLcode code = message->data.result;
      auto found = running_.find(easy);
      std::unique_ptr<Transfer> transfer = std::move(found->second);
      running_.erase(found);
      HttpResponse response = Outcome(easy, code, *transfer);
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(transfer->headers);
      // Runs last, with the curl handle released and no lock held, so a completion may start
      // another request.
      transfer->done(std::move(response));
    }
  }

  HttpSettings settings_;
  CURLM* multi_ = nullptr;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::deque<std::unique_ptr<Transfer>> queued_;
  // Keyed by easy handle, which is how FinishDone finds the transfer a curl message refers to.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;  // worker thread only
  std::thread thread_;
};

CurlTransport::CurlTransport(HttpSettings settings) : worker_(std::make_unique<Worker>(std::move(settings))) {}

CurlTransport::~CurlTransport() = default;

void CurlTransport::Start(HttpRequest request, Completion done) {
  worker_->Submit(std::move(request), std::move(done));
}

std::unique_ptr<HttpTransport> MakeDefaultTransport(const HttpSettings& settings) {
  return std::make_unique<CurlTransport>(settings);
}

}  // namespace platform
