/*
 * Carries requests through the page's fetch and brings the reply back into C++. Start files the
 * completion under a fresh id in one map shared by all transports, then FetchStart hands that id
 * to the script. When the promise settles, the script calls murkle_fetch_reply with the id, which
 * takes the completion out of the map and runs it. An id that is no longer in the map means its
 * transport was destroyed, so the reply is dropped.
 */
#include "platform/http/fetch_transport.h"

#include <emscripten/emscripten.h>

#include <map>
#include <string>
#include <utility>

#include "platform/http/default_transport.h"

namespace platform {

namespace {

// `transport` only marks who owns the entry; it is compared, never dereferenced.
struct InFlight {
  const FetchTransport* transport;
  HttpTransport::Completion done;
};

// Requests by id until their reply comes; a transport's own go when it is destroyed.
std::map<int, InFlight>& Requests() {
  static std::map<int, InFlight> requests;
  return requests;
}

// clang-format off
EM_JS(void, FetchStart, (int id, const char* method, const char* url, const char* contentType, const char* body,
                         int bodyLength, int timeoutMs, double maxBytes), {
  const controller = new AbortController();
  let timedOut = false;
  const timer = setTimeout(() => { timedOut = true; controller.abort(); }, timeoutMs);
  const options = { method: UTF8ToString(method), redirect: 'error', credentials: 'omit', cache: 'no-store',
                    signal: controller.signal };
  if (options.method === 'POST') {
    // The C++ strings are turned into script strings before FetchStart returns, so the request may
    // be freed while the fetch is still running.
    options.body = UTF8ToString(body, bodyLength);
    options.headers = { 'Content-Type': UTF8ToString(contentType) };
  }
  const reply = (status, bytes, error) => {
    clearTimeout(timer);
    const bodyAt = bytes ? _malloc(bytes.length + 1) : 0;
    if (bytes) HEAPU8.set(bytes, bodyAt);
    const errorBytes = lengthBytesUTF8(error) + 1;
    const errorAt = _malloc(errorBytes);
    stringToUTF8(error, errorAt, errorBytes);
    Module.ccall('murkle_fetch_reply', null, ['number', 'number', 'number', 'number', 'number'],
                 [id, status, bodyAt, bytes ? bytes.length : 0, errorAt]);
    if (bodyAt) _free(bodyAt);
    _free(errorAt);
  };
  fetch(UTF8ToString(url), options)
      .then(async (response) => {
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (bytes.length > maxBytes) reply(response.status, null, 'reply larger than ' + maxBytes + ' bytes');
        else reply(response.status, bytes, '');
      })
      .catch((e) => reply(0, null, timedOut ? 'timed out after ' + timeoutMs + ' ms' : String(e)));
});
// clang-format on

}  // namespace

FetchTransport::~FetchTransport() {
  // The browser's fetch is not cancelled here; with the entry gone, its late reply finds no id and
  // `done` never runs.
  std::erase_if(Requests(), [this](const auto& entry) { return entry.second.transport == this; });
}

void FetchTransport::Start(HttpRequest request, Completion done) {
  static int nextId = 1;
  const int id = nextId++;
  // Registered before the fetch starts, so the id is known whenever the reply comes.
  Requests().emplace(id, InFlight{this, std::move(done)});
  FetchStart(id, MethodName(request.method), request.url.c_str(), request.contentType.c_str(), request.body.data(),
             static_cast<int>(request.body.size()), static_cast<int>(settings_.totalTimeoutMs),
             static_cast<double>(settings_.maxReplyBytes));
}

std::unique_ptr<HttpTransport> MakeDefaultTransport(const HttpSettings& settings) {
  return std::make_unique<FetchTransport>(settings);
}

}  // namespace platform

// The reply of request `id`: a status (0 when none came), the body, or an error text.
extern "C" EMSCRIPTEN_KEEPALIVE void murkle_fetch_reply(int id, int status, const char* body, int bodyLength,
                                                        const char* error) {
  auto& requests = platform::Requests();
  auto found = requests.find(id);
  if (found == requests.end()) return;  // its transport is gone
  platform::HttpTransport::Completion done = std::move(found->second.done);
  // The entry goes before `done` runs: the callback may start another request or destroy the
  // transport, and either changes the map.
  requests.erase(found);
  platform::HttpResponse response;
  response.status = status;
  const std::string errorText(error);
  // The error text decides first: an oversized reply with status 200 carries one and so fails,
  // keeping its status but no body.
  if (!errorText.empty()) {
    response.error = errorText;
  } else if (status >= 400) {
    response.error = "HTTP error " + std::to_string(status);
    response.body.assign(body, static_cast<std::size_t>(bodyLength));
  } else {
    response.succeeded = true;
    response.body.assign(body ? body : "", static_cast<std::size_t>(bodyLength));
  }
  done(std::move(response));
}
