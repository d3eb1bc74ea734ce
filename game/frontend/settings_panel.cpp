/*
 * Fills the settings panel's texts from live state and stored settings. The display button steps
 * through the choice tables and lets the Choose functions store and apply the result, then reads
 * its label back from the state in use. The statistics and save code pages are rebuilt when they
 * are enabled, so they do not follow changes while they stay open.
 */
#include "game/frontend/settings_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/clipboard.h"
#include "engine/ui/button.h"
#include "game/core/duration_text.h"
#include "game/core/game_values.h"
#include "game/core/playable_range.h"
#include "game/core/player_statistics.h"
#include "game/core/save_code.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/side_modes.h"
#include "game/playground/monster_collections.h"

namespace {

// A value that is not among the choices gives 0, the default's place, so the result is a valid
// index for a table that is not empty.
template <class Value>
std::size_t IndexOf(std::span<const DisplayChoice<Value>> choices, Value value) {
  const auto at = std::find_if(choices.begin(), choices.end(), [value](const auto& c) { return c.value == value; });
  return at == choices.end() ? 0 : static_cast<std::size_t>(at - choices.begin());
}

// The remainder wraps the step: with three choices, index 2 gives (2 + 1) % 3 = 0. The reference
// points into the table behind the span, so that table must outlive it.
template <class Value>
const DisplayChoice<Value>& After(std::span<const DisplayChoice<Value>> choices, Value value) {
  return choices[(IndexOf(choices, value) + 1) % choices.size()];
}

// A negative stored count shows as 0; the setting itself is left alone.
int Count(engine::World& world, std::string_view key) { return std::max(0, world.settings().GetInt(key)); }

}  // namespace

void DisplaySettingButton::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    // The listener tests its Ref at each click, so it does nothing once the Ref is empty.
    button->onClick.AddListener([self = engine::Ref<DisplaySettingButton>(this)] {
      if (self) self->Next();
    });
  }
}

void DisplaySettingButton::OnEnable() {
  // The choice may have changed while the button was hidden.
  if (label) label->text = CurrentLabel();
}

std::string DisplaySettingButton::CurrentLabel() const {
  switch (setting) {
    case Setting::Notation:
      return NotationChoices()[IndexOf(NotationChoices(), CurrentNotation())].label;
    case Setting::TextSize:
      return TextSizeChoices()[IndexOf(TextSizeChoices(), CurrentTextSize(world()))].label;
    case Setting::ReducedMotion:
      return ReducedMotion(world()) ? "On" : "Off";
  }
  return {};
}

void DisplaySettingButton::Next() {
  switch (setting) {
    case Setting::Notation:
      ChooseNotation(world(), After(NotationChoices(), CurrentNotation()).value);
      break;
    case Setting::TextSize:
      ChooseTextSize(world(), After(TextSizeChoices(), CurrentTextSize(world())).value);
      break;
    case Setting::ReducedMotion:
      ChooseReducedMotion(world(), !ReducedMotion(world()));
      break;
  }
  // Must follow the choice, since CurrentLabel reads the state in use.
  if (label) label->text = CurrentLabel();
}

std::vector<std::pair<std::string, std::string>> StatisticsPanel::Figures(engine::World& world) {
  namespace stats = player_statistics;
  const GameValues* values = GameValues::values.get();
  // The running game's play time is ahead of the stored one, which serves only when no game values
  // exist.
  const float playTime = values ? values->playTime : world.settings().GetFloat(GameValues::kPlayTimeKey);
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  int sideModeWins = 0;
  for (const StatisticsKeys& mode : {kShadowTagStatistics, kMarbleDashStatistics, kFourthModeStatistics}) {
    // Each count can be as large as an int holds, so a plain sum of the three could overflow.
    sideModeWins = AddWithoutOverflow(sideModeWins, Count(world, mode.win));
  }
  const std::string began = world.settings().GetString(stats::kBegan);
  return {
      {"Play time", DurationText(playTime)},
      {"Merges", std::to_string(Count(world, stats::kMerges))},
      {"Highest level", catalogue ? std::to_string(catalogue->highestMonsterLevel) : "-"},
      {"Gold earned", GameValues::FormatNumber(std::max(0.0f, world.settings().GetFloat(stats::kGoldEarned)))},
      {"Battles won", std::to_string(Count(world, stats::kBattlesWon))},
      {"Battles lost", std::to_string(Count(world, stats::kBattlesLost))},
      {"Wheel spins", std::to_string(Count(world, stats::kWheelSpins))},
      {"Side-mode wins", std::to_string(sideModeWins)},
      {"Playing since", began.empty() ? "-" : began},
  };
}

void StatisticsPanel::OnEnable() {
  const auto figures = Figures(world());
  // Stops at the shorter list: spare rows keep their text, and figures without a row are not
  // shown.
  for (std::size_t i = 0; i < std::min(figures.size(), rows.size()); ++i) {
    if (engine::Text* caption = rows[i].caption.get()) caption->text = figures[i].first;
    if (engine::Text* value = rows[i].value.get()) value->text = figures[i].second;
  }
}

void SaveCodePanel::OnEnable() {
  // What is on the screen now, not what the last save left.
  if (GameValues* values = GameValues::values.get()) values->StorePlayTimeAndSave();
  // Made after the save above, so that the code contains what it stored.
  const std::string saveCode = SaveCode::Make(world().settings().values());
  std::string lines;
  // Cuts the code for display: 80 characters give lines of 36, 36 and 8, as substr stops at the
  // end of the text.
  for (std::size_t at = 0; at < saveCode.size(); at += kCharactersPerLine) {
    lines += saveCode.substr(at, kCharactersPerLine) + "\n";
  }
  if (code) code->text = lines;
  // The clipboard gets the code in one piece, without the line breaks added for the screen.
  const bool copied = world().Service<engine::Clipboard>().Copy(saveCode);
  if (status) {
    status->text = copied ? "Copied to the clipboard." : "Copy the code from here to keep it.";
  }
}
