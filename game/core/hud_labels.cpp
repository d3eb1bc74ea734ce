#include "game/core/hud_labels.h"

#include "engine/core/game_object.h"
#include "game/core/game_values.h"

void Gold::Start() { tm = gameObject().GetComponent<engine::Text>(); }

void Gold::Update() {
  if (tm && GameValues::values) tm->text = GameValues::FormatNumber(GameValues::values->gold);
}

void ShowRewardsText::OnEnable() {
  auto* label = gameObject().GetComponent<engine::Text>();
  GameValues* values = GameValues::values.get();
  if (!label || !values) return;
  label->text = GameValues::FormatNumber(x3 ? values->reward * 3 : values->reward);
}
