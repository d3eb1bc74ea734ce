/*
 * Subject calls its observers synchronously through plain pointers, while Subscription records the
 * subjects joined so that leaving undoes just those.
 */
#include "game/core/observer.h"

#include <algorithm>

void Subject::AddObserver(IObserver* observer) { _observers.push_back(observer); }

void Subject::RemoveObserver(IObserver* observer) {
  auto found = std::find(_observers.begin(), _observers.end(), observer);
  if (found != _observers.end()) {
    _observers.erase(found);
  }
}

void Subject::NotifyObserver(GameAction action) {
  // A copy, so reactions that subscribe or unsubscribe only affect later events.
  const std::vector<IObserver*> snapshot = _observers;
  // An observer removed during this loop is still called from the copy, so it has to stay alive
  // until the loop ends.
  for (IObserver* observer : snapshot) {
    observer->OnNotify(action);
  }
}

void Subscription::Subscribe(IObserver* observer, std::initializer_list<engine::Ref<Subject>> subjects) {
  if (subscribed_) return;
  // Set even if every subject is null; a later Subscribe then adds nothing until Unsubscribe
  // clears the flag.
  subscribed_ = true;
  for (const engine::Ref<Subject>& subject : subjects) {
    if (!subject) continue;
    subject->AddObserver(observer);
    subjects_.push_back(subject);
  }
}

void Subscription::Unsubscribe(IObserver* observer) {
  if (!subscribed_) return;
  subscribed_ = false;
  for (const engine::Ref<Subject>& subject : subjects_) {
    if (subject) subject->RemoveObserver(observer);
  }
  subjects_.clear();
}
