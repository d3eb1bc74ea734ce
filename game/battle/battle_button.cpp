/*
 * Gates the battle button by player level in each frame and carries out its press; BattleName
 * beside it keeps the battle number label current. The press shows the screen before it announces
 * Battle, so observers run with the screen already on, and it ends the speed boost after them.
 */
#include "game/battle/battle_button.h"

#include <string>

#include "engine/ui/button.h"
#include "game/battle/battle_names.h"
#include "game/core/boost_timers.h"
#include "game/core/game_values.h"
#include "game/core/instance_lookup.h"
#include "game/ui/button_scaler.h"

namespace {
constexpr int kLevelShowingTheButton = 3;
constexpr int kLowestLevelThePressAccepts = 2;
}  // namespace

void BattleButton::Update() {
  const GameValues* values = GameValues::values.get();
  // Without game values the button counts as locked.
  const bool open = values && values->level >= kLevelShowingTheButton;
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = open;
  if (auto* scaler = gameObject().GetComponent<ButtunScaler>()) scaler->SetEnabled(open);
  if (engine::GameObject* face = gameObject().GetChild(0)) face->SetActive(open);
}

void BattleButton::OnClick() {
  const GameValues* values = GameValues::values.get();
  if (!values || values->level < kLowestLevelThePressAccepts) return;
  if (battleCanvas) {
    if (engine::GameObject* screen = battleCanvas->GetChild(battle_names::kBattleScreen)) screen->SetActive(true);
  }
  NotifyObserver(GameAction::Battle);
  if (BoostTimers* boosts = FindInstance<BoostTimers>(world())) boosts->speedTimer = 0;
}

void BattleName::Start() { text = gameObject().GetComponent<engine::Text>(); }

// Rewritten each frame, so a new battle number shows without any message.
void BattleName::Update() {
  const GameValues* values = GameValues::values.get();
  if (text && values) text->text = "battle " + std::to_string(values->currentBattle);
}
