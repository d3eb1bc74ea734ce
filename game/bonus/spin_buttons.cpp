/*
 * Two views of the same free spin timer in the shared record, both polled each frame: the spin
 * button shows the cooldown and blocks presses, the badge and its parent's animator run once the
 * timer is at zero or below. Both look up their components in Start and tolerate missing ones.
 */
#include "game/bonus/spin_buttons.h"

#include "engine/core/game_object.h"
#include "game/bonus/bonus_names.h"
#include "game/core/countdown_text.h"
#include "game/core/game_values.h"

namespace {

template <class T>
T* ChildComponent(const engine::GameObject& object, int index) {
  const engine::GameObject* child = object.GetChild(index);
  return child ? child->GetComponent<T>() : nullptr;
}

// Without a record the spin counts as not ready, so the badge stays hidden.
bool FreeSpinReady() {
  const GameValues* values = GameValues::values.get();
  return values && values->freespinTimer <= 0;
}

}  // namespace

void SpinFreeBtn::Start() {
  button = gameObject().GetComponent<engine::Button>();
  text = ChildComponent<engine::Text>(gameObject(), bonus_names::kFreeSpinLabel);
  disableImage = ChildComponent<engine::Image>(gameObject(), bonus_names::kFreeSpinCover);
}

void SpinFreeBtn::Update() {
  const GameValues* values = GameValues::values.get();
  if (!values) return;
  const bool cooling = values->freespinTimer > 0;
  if (engine::Text* label = text.get()) label->text = cooling ? MinutesAndSeconds(values->freespinTimer) : "SPIN";
  // Clears interactable and leaves the component enabled; the cover image is toggled alongside it.
  if (engine::Button* own = button.get()) own->interactable = !cooling;
  if (engine::Image* cover = disableImage.get()) cover->SetEnabled(cooling);
}

void SpinNotify::Start() {
  image = gameObject().GetComponent<engine::Image>();
  if (engine::GameObject* parent = gameObject().parent()) parentAnimator = parent->GetComponent<engine::Animator>();
}

void SpinNotify::Update() {
  const bool ready = FreeSpinReady();
  if (engine::Image* badge = image.get()) badge->SetEnabled(ready);
  engine::Animator* pulse = parentAnimator.get();
  if (pulse) pulse->SetEnabled(ready);
  if (!ready) {
    // Switching the animator off can leave the scale partway through a pulse, so it is put back to
    // one on every frame without a free spin.
    if (engine::GameObject* parent = gameObject().parent()) parent->transform().SetLocalScale({1, 1, 1});
  }
}
