/*
 * Turns battle notifications into target fill amounts and moves the bars toward them frame by
 * frame. Start finds the images and texts by child position; a Combat notification only sets the
 * targets, and Update then lowers the images and rewrites the texts from the battle field. Sinking
 * cannot raise a bar, so a refill has to go through Fill.
 */
#include "game/battle/hp_bars.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "game/battle/battle_field.h"
#include "game/core/game_values.h"

namespace {

template <class T>
T* ComponentOfChild(engine::GameObject& root, int group, int index) {
  // A missing group, child or component ends in null, which the callers check before each use.
  engine::GameObject* holder = root.GetChild(group);
  engine::GameObject* child = holder ? holder->GetChild(index) : nullptr;
  return child ? child->GetComponent<T>() : nullptr;
}

void Sink(engine::Image* bar, float target, float step) {
  // The max stops the last step at the target: from 0.52 toward 0.5, a step of 0.05 gives 0.5, not
  // 0.47.
  if (bar && bar->fillAmount() > target) bar->SetFillAmount(std::max(bar->fillAmount() - step, target));
}

}  // namespace

std::string HitPointText(float hp, float maxHp) {
  return GameValues::FormatNumber(std::max(0.0f, hp)) + "/" + GameValues::FormatNumber(maxHp);
}

void HP::Start() {
  allyHp = ComponentOfChild<engine::Image>(gameObject(), 0, 0);
  allyName = ComponentOfChild<engine::Text>(gameObject(), 0, 1);
  allyHpText = ComponentOfChild<engine::Text>(gameObject(), 0, 2);
  enemyHp = ComponentOfChild<engine::Image>(gameObject(), 1, 0);
  enemyName = ComponentOfChild<engine::Text>(gameObject(), 1, 1);
  enemyHpText = ComponentOfChild<engine::Text>(gameObject(), 1, 2);
  dropSpeed = 0.05f;
  newAllyFillAmount = newEnemyFillAmount = 1;
}

void HP::OnEnable() { subscription_.Subscribe(this, {cancelButton, winScreen, attackButton, bf}); }

void HP::OnDisable() {
  // Refilled while hidden, so the next showing does not start with the bars of the last fight.
  Fill();
  subscription_.Unsubscribe(this);
}

void HP::Fill() {
  // The targets are reset along with the images; otherwise the next Update would sink the full
  // bars to the old shares again.
  newAllyFillAmount = newEnemyFillAmount = 1;
  if (allyHp) allyHp->SetFillAmount(1);
  if (enemyHp) enemyHp->SetFillAmount(1);
}

void HP::OnNotify(GameAction action) {
  if (action == GameAction::Battle || action == GameAction::BattleCancel) {
    Fill();
  } else if (action == GameAction::Combat && bf) {
    // With 45 of 180 hit points left the target is 0.25.
    newEnemyFillAmount = bf->enemyHp / bf->maxEnemy;
    newAllyFillAmount = bf->allyHp / bf->maxAlly;
  }
}

void HP::Update() {
  Sink(allyHp.get(), newAllyFillAmount, dropSpeed);
  Sink(enemyHp.get(), newEnemyFillAmount, dropSpeed);
  if (!bf) return;
  if (allyHpText) allyHpText->text = HitPointText(bf->allyHp, bf->maxAlly);
  if (enemyHpText) enemyHpText->text = HitPointText(bf->enemyHp, bf->maxEnemy);
  if (allyName) allyName->text = "You";
  if (enemyName) enemyName->text = bf->enemy.name;
}
