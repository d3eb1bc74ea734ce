/*
 * Both labels format amounts from the central record: one polls every frame and compares with what
 * it last wrote, the other writes once per enable.
 */
#include "game/core/hud_labels.h"

#include "engine/core/game_object.h"
#include "game/core/game_values.h"

void Gold::Start() { tm = gameObject().GetComponent<engine::Text>(); }

void Gold::Update() {
  if (!tm || !GameValues::values) return;
  const double gold = GameValues::values->gold;
  const engine::Locale* locale = &engine::Locale::Current();
  const Notation notation = CurrentNotation();
  // shownGold_ starts empty, so the first pass with a label and a record writes even 0 gold.
  if (shownGold_ == gold && shownLocale_ == locale && shownNotation_ == notation) return;
  tm->text = GameValues::FormatNumber(gold);
  shownGold_ = gold;
  shownLocale_ = locale;
  shownNotation_ = notation;
}

void ShowRewardsText::OnEnable() {
  auto* label = gameObject().GetComponent<engine::Text>();
  GameValues* values = GameValues::values.get();
  if (!label || !values) return;
  label->text = GameValues::FormatNumber(x3 ? values->reward * 3 : values->reward);
}
