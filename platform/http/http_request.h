#pragma once
// One HTTP exchange as the game sees it: what is asked, and how it ended.

#include <string>
#include <string_view>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Post only: the body as sent and its content type.
  std::string contentType;
  std::string body;
  // Writes the request and its outcome to the game log.
  bool logRequest = false;
};

// A reply with a status below 400 succeeds; an error status, a refused connection, a
// timeout or a TLS failure fails with a text that says which.
struct HttpResponse {
  bool succeeded = false;
  long status = 0;  // 0 when no reply came
  std::string body;
  std::string error;
  // The server answered with success but its body was refused (larger than allowed):
  // asking again would bring the same reply.
  bool replyRefused = false;
};

// How a request failed, as its failure callback sees it.
struct HttpFailure {
  std::string message;
  bool replyRefused = false;
};

const char* MethodName(HttpMethod method);

// Whether `url` is an http:// or https:// address: the only ones ever sent.
bool IsWebAddress(std::string_view url);

}  // namespace platform
