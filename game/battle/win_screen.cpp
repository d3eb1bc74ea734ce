/*
 * Carries the game from a won battle to the next one. WinBattle starts a delayed coroutine that
 * shows the panel; GetCoin then pays at once, while GetX3Coin pays through DelayReward when the
 * video has succeeded or failed. The prize is looked up from the shared currentBattle, so both
 * paths pay first, then advance the counter, then announce Battle.
 */
#include "game/battle/win_screen.h"

#include "engine/core/game_object.h"
#include "game/battle/battle_field.h"
#include "game/battle/enemy_ladder.h"
#include "game/core/game_values.h"
#include "game/core/new_reward.h"
#include "game/core/playable_range.h"
#include "game/core/rewarded_video.h"
#include "game/playground/monster_collections.h"
#include "game/remote/analytic_manager.h"

namespace {

constexpr float kPanelDelay = 1.5f;
constexpr int kBattlesWithoutInterstitial = 2;

void ReportCollect(bool ads) {
  BattleField* field = BattleField::instance.get();
  GameValues* values = GameValues::values.get();
  // The event needs both the field and the values; a missing catalogue only lowers the reported
  // monster level to 0.
  if (!field || !values) return;
  field->adsPressed += 1;
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  AnalyticManager::LogEventBattle(values->currentBattle, values->playTime,
                                  catalogue ? catalogue->highestMonsterLevel : 0, ads, field->adsPressed);
}

}  // namespace

float CurrentPrize() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  const GameValues* values = GameValues::values.get();
  if (!catalogue || !values) return 0;
  return OpponentOfBattle(catalogue->enemies, values->currentBattle).reward;
}

void WinScreen::OnEnable() { subscription_.Subscribe(this, {battlefield}); }

void WinScreen::OnDisable() { subscription_.Unsubscribe(this); }

void WinScreen::OnNotify(GameAction action) {
  if (action == GameAction::WinBattle) StartCoroutine(EndBattle());
}

engine::Routine WinScreen::EndBattle() {
  // The prize text is filled in after the wait, when the panel appears.
  co_await engine::WaitForSeconds{kPanelDelay};
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(true);
  if (coinText) coinText->text = GameValues::FormatNumber(CurrentPrize());
}

void WinScreen::GetCoin() {
  ReportCollect(false);
  GameValues* values = GameValues::values.get();
  if (!values) return;
  // Checked before the counter moves on: battle 2 asks for no interstitial, battle 3 does.
  if (values->currentBattle > kBattlesWithoutInterstitial) values->RequestPacedInterstitial();
  // Paying after the increment would credit the next opponent's prize instead of the beaten one's.
  if (newReward) newReward->AddReward(CurrentPrize());
  values->currentBattle = AddWithoutOverflow(values->currentBattle, 1);
  // Announced after the increment, so observers that read currentBattle already find the next
  // opponent.
  NotifyObserver(GameAction::Battle);
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(false);
}

void WinScreen::GetX3Coin() {
  // Reported at the press, before the outcome of the video is known.
  ReportCollect(true);
  RequestRewardedVideoFor<WinScreen>(
      *this, [](WinScreen& self) { self.DelayReward(true); },
      [](WinScreen& self) {
        self.NotifyObserver(GameAction::AdFail);
        self.DelayReward(false);
      });
}

void WinScreen::DelayReward(bool succes) {
  GameValues* values = GameValues::values.get();
  if (!values) return;
  // A prize of 50 pays 150 after a watched video and 50 after a failed one; both move on to the
  // next battle.
  const float multiplier = succes ? 3.0f : 1.0f;
  if (newReward) newReward->AddReward(multiplier * CurrentPrize());
  values->currentBattle = AddWithoutOverflow(values->currentBattle, 1);
  NotifyObserver(GameAction::Battle);
  if (engine::GameObject* panel = gameObject().GetChild(0)) panel->SetActive(false);
}
