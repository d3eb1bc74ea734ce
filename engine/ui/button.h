#pragma once
// Button: a pressable interface object. InterfaceEvents decides when it is pressed and
// clicked: a click needs the pointer released over the same button it went down on,
// with the button interactable, enabled and active throughout. The graphic that catches
// the pointer may be the button's own image or any graphic below it in the hierarchy.

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class InterfaceEvents;

class Button : public Component {
 public:
  // The handlers a click runs, in the order they were added.
  class ClickEvent {
   public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    const std::vector<std::function<void()>>& listeners() const { return listeners_; }

   private:
    std::vector<std::function<void()>> listeners_;
  };

  bool interactable = true;
  ClickEvent onClick;
  // The way back from its screen (a close control, a "Leave"): Escape clicks it.
  bool escapeCloses = false;
  // A way back that asks first: when set, Escape runs this instead of the click, and
  // the click itself still leaves at once.
  std::function<void()> onEscape;

  // Held down by the pointer since a press on it; the renderer shows the pressed look.
  bool pressed() const { return pressed_; }
  bool IsClickable() const { return interactable && isActiveAndEnabled(); }

 private:
  friend class InterfaceEvents;

  // Runs every listener; one that throws is logged and the rest still run.
  void NotifyClick();

  bool pressed_ = false;
};

}  // namespace engine
