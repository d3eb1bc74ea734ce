#include "engine/ui/button.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Button::NotifyClick() {
  // Copy: a listener may replace the listeners of its own button.
  const std::vector<std::function<void()>> listeners = onClick.listeners();
  for (const auto& listener : listeners) {
    CallLoggingFailure(world().log(), listener, [this] { return "Exception in click of " + gameObject().name(); });
  }
}

}  // namespace engine
