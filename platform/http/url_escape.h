#pragma once
// Escaping of texts for URLs and URL-encoded form bodies.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A space becomes '+'; control bytes, bytes above 0x7E and the characters with a
// meaning in URLs and forms (@ & ; : < = > ? " ' / \ ! # % + $ , { } | ^ [ ] `) become
// '%' and two lower-case hex digits; letters, digits and the rest stay as they are.
std::string EscapeUrlComponent(std::string_view text);

// "name=value&name=value", each part escaped, in the order given.
std::string UrlEncodedForm(const std::vector<std::pair<std::string, std::string>>& fields);

inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";

}  // namespace platform
