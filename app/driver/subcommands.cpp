/*
 * Picks a handler by the first argument; as that word stays in the list, a handler's own values
 * start at index 1.
 */
#include "app/driver/subcommands.h"

namespace app {

Json Subcommands::operator()(const Driver::Arguments& args) const {
  if (args.empty()) {
    if (withoutName_) return withoutName_(args);
    throw CommandError("which " + family_ + " command?");
  }
  const auto found = handlers_.find(args.front());
  if (found == handlers_.end()) throw CommandError("unknown " + family_ + " command '" + args.front() + "'");
  return found->second(args);
}

}  // namespace app
