#pragma once
// Subcommands: the one way a command family dispatches on its first word (`ads fill
// 0.5`, `battle tap 3`, `collection show 4`). Each handler gets the whole argument list,
// its own name first. With no word at all the family's `withoutName` handler runs when
// it has one (`wheel` alone shows the wheel); otherwise, as for a word the family does
// not know, the command fails with "which FAMILY command?" or "unknown FAMILY command
// 'WORD'", and the driver's error line adds the family's usage.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "app/driver/driver.h"

namespace app {

class Subcommands {
 public:
  using Handler = std::function<Json(const Driver::Arguments& args)>;

  Subcommands(std::string family, std::initializer_list<std::pair<const std::string, Handler>> handlers,
              Handler withoutName = nullptr)
      : family_(std::move(family)), handlers_(handlers), withoutName_(std::move(withoutName)) {}

  Json operator()(const Driver::Arguments& args) const;

 private:
  std::string family_;
  std::map<std::string, Handler, std::less<>> handlers_;
  Handler withoutName_;
};

}  // namespace app
