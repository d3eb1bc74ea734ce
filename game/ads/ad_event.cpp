/*
 * Keeps subscriptions as a list of numbered handlers and raises the event from a snapshot of their
 * ids, looking each one up again just before its call. That lookup lets a handler add or remove
 * subscriptions, its own included, while the event runs.
 */
#include "game/ads/ad_event.h"

#include <algorithm>

namespace QUORIN::ZQ {

AdEvent::HandlerId AdEvent::Add(engine::Component& owner, std::function<void()> handler) {
  const HandlerId id = nextId_++;
  handlers_.push_back({id, &owner, std::move(handler)});
  return id;
}

// An id that is unknown or already removed changes nothing, so removing twice is harmless.
void AdEvent::Remove(HandlerId id) {
  std::erase_if(handlers_, [id](const Handler& handler) { return handler.id == id; });
}

void AdEvent::Raise() {
  std::erase_if(handlers_, [](const Handler& handler) { return !handler.owner; });
  // With handlers 1, 2 and 3, if 1 removes 2 and adds 4, this raise calls 1 and 3; 4 waits for the
  // next.
  std::vector<HandlerId> ids;
  for (const Handler& handler : handlers_) ids.push_back(handler.id);
  for (HandlerId id : ids) {
    auto found = std::find_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; });
    if (found == handlers_.end() || !found->owner) continue;
    // A copy: the handler may subscribe or unsubscribe and so move the list.
    const std::function<void()> call = found->call;
    call();
  }
}

// Handlers whose owner is gone stay in the list until the next raise, so they are left out of the
// count here.
int AdEvent::handlerCount() const {
  return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                        [](const Handler& handler) { return static_cast<bool>(handler.owner); }));
}

}  // namespace QUORIN::ZQ
