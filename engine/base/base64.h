#pragma once
// Base64 (the standard alphabet, with padding): text that survives a clipboard, a chat
// message or an e-mail, for save codes.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string EncodeBase64(std::string_view bytes);

// nullopt for anything that is not canonical base64: a foreign character, a wrong
// length, or padding in the wrong place. Whitespace is not skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
