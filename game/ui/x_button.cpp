#include "game/ui/x_button.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_pass_through.h"

namespace {
constexpr float kCloseDelaySeconds = 0.8f;
constexpr const char* kHidePanel = "HidePanel";
}  // namespace

void XButton::Awake() {
  button_ = gameObject().GetComponent<engine::Button>();
  if (button_) {
    // A reference, not `this`: the button may outlive this component.
    button_->onClick.AddListener([self = engine::Ref<XButton>(this)] {
      if (self) self->Click();
    });
  }
  // A delayed call rather than a routine: the closing animation may hide this button
  // before the panel goes, and the panel must go all the same.
  DefineOperation(kHidePanel, [this] { HidePanel(); });
}

void XButton::OnEnable() {
  CancelInvoke(kHidePanel);  // a close of an earlier showing
  if (button_) button_->SetEnabled(true);
  if (engine::GameObject* popup = Popup()) engine::SetPointerPassThrough(*popup, false);
}

void XButton::Click() {
  world().log().Write("Click!");
  if (parentPopUp) {
    if (auto* animator = parentPopUp->GetComponent<engine::Animator>()) {
      animator->SetTrigger("TurnOff");
    }
  }
  if (button_) button_->SetEnabled(false);
  // Dismissed is gone for the player: the closing look must not swallow the next tap.
  if (engine::GameObject* popup = Popup()) engine::SetPointerPassThrough(*popup, true);
  Invoke(kHidePanel, kCloseDelaySeconds);
}

engine::GameObject* XButton::Popup() const {
  return parentCanvas && parentCanvas->childCount() > 0 ? parentCanvas->GetChild(0) : nullptr;
}

void XButton::HidePanel() {
  if (engine::GameObject* popup = Popup()) popup->SetActive(false);
}

void ShowPopup(engine::GameObject& popup) {
  if (popup.activeSelf() && engine::LetsPointerThrough(popup)) popup.SetActive(false);
  popup.SetActive(true);
}
