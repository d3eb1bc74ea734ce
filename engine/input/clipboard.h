#pragma once
// Clipboard: text the game hands the player to paste elsewhere (a save code). The window
// puts it on the system clipboard; where there is none (the driver, tests, a front end
// without one) it is only kept, and the game says so instead of claiming a copy.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

class Clipboard : public WorldService {
 public:
  // The front end's clipboard: true when it took the text.
  using SystemClipboard = std::function<bool(const std::string& text)>;

  explicit Clipboard(World&) {}

  void Attach(SystemClipboard system) { system_ = std::move(system); }

  // True when the text reached a system clipboard.
  bool Copy(std::string_view text) {
    lastCopied_ = std::string(text);
    return system_ && system_(lastCopied_);
  }
  const std::string& lastCopied() const { return lastCopied_; }

 private:
  SystemClipboard system_;
  std::string lastCopied_;
};

}  // namespace engine
