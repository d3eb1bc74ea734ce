/*
 * Turns texts into their form-encoded spelling byte by byte, so UTF-8 needs no decoding: é, bytes
 * C3 A9, becomes %c3%a9.
 */
#include "platform/http/url_escape.h"

namespace platform {

namespace {

constexpr std::string_view kEscaped = "@&;:<=>?\"'/\\!#%+$,{}|^[]`";

}  // namespace

std::string EscapeUrlComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // A plain char may be negative, and shifting it would give a wrong index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') {
      escaped += '+';
    } else if (byte < 0x20 || byte > 0x7E || kEscaped.find(c) != std::string_view::npos) {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string UrlEncodedForm(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each field adds at least '=', so an empty body means this is the first.
    if (!body.empty()) body += '&';
    body += EscapeUrlComponent(name) + '=' + EscapeUrlComponent(value);
  }
  return body;
}

}  // namespace platform
