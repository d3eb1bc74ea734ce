#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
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

// The subjects an observer hears while it is enabled. Subscribe adds the observer to
// each subject present, once however often it is called; Unsubscribe removes it from
// exactly the subjects it was added to, even if the observer's fields now name others.
class Subscription {
 public:
  void Subscribe(IObserver* observer, std::initializer_list<engine::Ref<Subject>> subjects);
  void Unsubscribe(IObserver* observer);

 private:
  std::vector<engine::Ref<Subject>> subjects_;
  bool subscribed_ = false;
};
