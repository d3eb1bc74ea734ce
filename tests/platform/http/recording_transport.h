#pragma once
// A transport that sends nothing: it keeps every request and completes one only when
// the test says how it ended.

#include "platform/http/http_transport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace http_test {

class RecordingTransport : public platform::HttpTransport {
 public:
  struct Sent {
    platform::HttpRequest request;
    Completion done;
    bool completed = false;
  };

  // The record outlives the transport, so a test can still read it once the
  // transport is owned by the web request service.
  explicit RecordingTransport(std::shared_ptr<std::vector<Sent>> record) : record_(std::move(record)) {}

  void Start(platform::HttpRequest request, Completion done) override {
    record_->push_back({std::move(request), std::move(done)});
  }

 private:
  std::shared_ptr<std::vector<Sent>> record_;
};

inline void Complete(RecordingTransport::Sent& sent, platform::HttpResponse response) {
  if (sent.completed) throw std::logic_error("request completed twice");
  sent.completed = true;
  sent.done(std::move(response));
}

inline platform::HttpResponse Reply(std::string body, long status = 200) {
  platform::HttpResponse response;
  response.succeeded = true;
  response.status = status;
  response.body = std::move(body);
  return response;
}

inline platform::HttpResponse Failure(std::string error, long status = 0) {
  platform::HttpResponse response;
  response.status = status;
  response.error = std::move(error);
  return response;
}

}  // namespace http_test
