#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace QUORIN::ZQ {

// An event without arguments, as the ad classes raise them. Each handler belongs to a
// component: once that component is destroyed its handler is dropped, so an event that
// outlives a scene (or a world) never calls into what is gone.
class AdEvent {
 public:
  using HandlerId = std::uint64_t;

  HandlerId Add(engine::Component& owner, std::function<void()> handler);
  void Remove(HandlerId id);
  // The handlers subscribed when the call starts, in order of subscription; one removed
  // meanwhile is skipped.
  void Raise();
  int handlerCount() const;

 private:
  struct Handler {
    HandlerId id;
    engine::Ref<engine::Component> owner;
    std::function<void()> call;
  };

  std::vector<Handler> handlers_;
  HandlerId nextId_ = 1;
};

}  // namespace QUORIN::ZQ
