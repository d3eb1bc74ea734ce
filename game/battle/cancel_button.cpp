/*
 * Keeps the cancel control in step with the battle's messages: Battle brings it back, Begin and
 * either result hide it. Meanwhile Update runs a timer up, and a press uses it to decide on an
 * interstitial before announcing BattleCancel.
 */
#include "game/battle/cancel_button.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_values.h"

namespace {
constexpr float kSecondsBeforeInterstitial = 30;
}  // namespace

void CancelButton::Update() { timer += world().clock().deltaTime(); }

void CancelButton::OnEnable() {
  Show(true);
  subscription_.Subscribe(this, {bf, bf_btn, btn_atk, winScreen});
}

void CancelButton::OnDisable() { subscription_.Unsubscribe(this); }

void CancelButton::Show(bool shown) {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(shown);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(shown);
  if (engine::GameObject* face = gameObject().GetChild(0)) face->SetActive(shown);
}

bool CancelButton::shown() const {
  const auto* button = gameObject().GetComponent<engine::Button>();
  return button && button->IsClickable();
}

void CancelButton::OnNotify(GameAction action) {
  switch (action) {
    case GameAction::Battle:
      Show(true);
      break;
    case GameAction::WinBattle:
    case GameAction::LoseBattle:
    case GameAction::Begin:
      Show(false);
      break;
    default:
      break;
  }
}

void CancelButton::OnClick() {
  GameValues* values = GameValues::values.get();
  // At exactly 30 s nothing is asked for yet. The timer restarts with the press whether or not it
  // led to a request, so a second press soon after does not ask again.
  if (timer > kSecondsBeforeInterstitial && values) values->RequestPacedInterstitial();
  timer = 0;
  NotifyObserver(GameAction::BattleCancel);
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetEnabled(false);
}
