#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/core/game_action.h"

// A component that reacts to game events. It receives every event of every
// subject it subscribed to and ignores the values it does not care about.
class IObserver {
 public:
  virtual void OnNotify(GameAction action) = 0;

 protected:
  ~IObserver() = default;
};

// Base of the components that announce game events. Delivery is synchronous:
// every reaction has run when NotifyObserver returns.
class Subject : public engine::Component {
 public:
  // Appends without a duplicate check: an observer added twice hears each event twice.
  void AddObserver(IObserver* observer);
  // Removes the first occurrence only; an observer that is not subscribed is ignored.
  void RemoveObserver(IObserver* observer);

 protected:
  Subject() = default;

  // Delivers to the observers subscribed when the call starts, in order of
  // subscription. An exception from an observer stops delivery and propagates.
  void NotifyObserver(GameAction action);

  std::vector<IObserver*> _observers;
};
