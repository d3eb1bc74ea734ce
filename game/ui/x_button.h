#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// The close control of a popup. Its own button's click plays the popup's "TurnOff"
// animation, switches the button off so a second tap cannot close twice, and hides the
// first child of `parentCanvas` (the popup's panel) 0.8 s later, once the animation
// has had its time. Until then the closing popup lets presses through, so the screen
// below answers at once. Showing it again switches the button back on and drops a close
// still pending.
class XButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentCanvas;
  engine::Ref<engine::GameObject> parentPopUp;  // optional: the object animating the popup

  void Click();

  void Awake() override;
  void OnEnable() override;

 private:
  void HidePanel();
  engine::GameObject* Popup() const;

  engine::Ref<engine::Button> button_;
};

// Shows a popup that an XButton closes. One dismissed but still playing its closing look
// is shown afresh: its pending close is dropped and it opens as a new one does, so a
// reveal or a tap that brings it back within the close is not lost.
void ShowPopup(engine::GameObject& popup);
