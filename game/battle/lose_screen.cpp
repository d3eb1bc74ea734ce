/*
 * Leads the player out of a battle that was lost or cancelled. A loss shows the panel after a
 * delay and leaves the exit to GetCoin or GetX3Coin, while a cancel calls GetCoin without waiting.
 * Both exits end in Leave, which tells the observers.
 */
#include "game/battle/lose_screen.h"

#include "game/battle/battle_field.h"
#include "game/core/game_values.h"

namespace {
constexpr float kPanelDelay = 1.5f;
constexpr int kStreakForInterstitial = 1;  // more wins in a row than this
}  // namespace

void LoseScreen::OnEnable() { subscription_.Subscribe(this, {battlefield, cancelButton}); }

void LoseScreen::OnDisable() { subscription_.Unsubscribe(this); }

void LoseScreen::OnNotify(GameAction action) {
  if (action == GameAction::LoseBattle) {
    StartCoroutine(EndBattle(true));
  } else if (action == GameAction::BattleCancel) {
    StartCoroutine(EndBattle(false));
  }
}

engine::Routine LoseScreen::EndBattle(bool lose) {
  if (!lose) {
    GetCoin();
    co_return;
  }
  co_await engine::WaitForSeconds{kPanelDelay};
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(true);
}

void LoseScreen::GetCoin() {
  const BattleField* field = battlefield ? battlefield->gameObject().GetComponent<BattleField>() : nullptr;
  GameValues* values = GameValues::values.get();
  // A streak of 2 asks for the interstitial, a streak of 1 does not. Cancelled battles come
  // through here as well.
  if (field && values && field->winStreak > kStreakForInterstitial) values->RequestPacedInterstitial();
  Leave();
}

void LoseScreen::GetX3Coin() { Leave(); }

void LoseScreen::Leave() {
  if (canvasParent) canvasParent->SetActive(false);
  NotifyObserver(GameAction::EndBattle);
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(false);
}
