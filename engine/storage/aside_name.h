#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The name under which something unreadable is kept instead of being overwritten:
// <name>.unreadable-20261217-183034 (local time), with -2, -3... appended while
// `taken` says that name is in use, so a second one never replaces the first.
std::string UnreadableAsideName(std::string_view name, const std::function<bool(const std::string&)>& taken);

// The same with another reason in place of "unreadable": <name>.<reason>-<local time>.
std::string StampedAsideName(std::string_view name, std::string_view reason,
                             const std::function<bool(const std::string&)>& taken);

}  // namespace engine
