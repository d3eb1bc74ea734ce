/*
 * Rewrites its label from the shared record every frame, so nothing has to notify it when the
 * amount changes.
 */
#include "game/bonus/reward_gold.h"

#include "engine/core/game_object.h"
#include "game/core/game_values.h"

void RewaedGold::Start() { label_ = gameObject().GetComponent<engine::Text>(); }

void RewaedGold::Update() {
  const GameValues* values = GameValues::values.get();
  if (engine::Text* label = label_.get(); label && values) label->text = GameValues::FormatNumber(values->newReward);
}
