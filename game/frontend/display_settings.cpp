/*
 * Carries three display preferences between their stored form and the state the game runs with. At
 * start, StoredChoice looks the stored label up in a table to get its value; on a player's choice,
 * LabelOf goes the other way before the value is applied. The live state is kept elsewhere, in the
 * current notation and in two services of the world. CurrentTextSize and ReducedMotion read that
 * live state and not the settings, so they reflect a stored choice only once ApplyDisplaySettings
 * has run.
 */
#include "game/frontend/display_settings.h"

#include <array>
#include <string>

#include "engine/time/motion_preference.h"
#include "engine/ui/text_layout.h"

namespace {

// The labels double as the stored text, so rewording one makes settings saved with the old wording
// unknown, and they fall back to the first row.
constexpr std::array<DisplayChoice<Notation>, 3> kNotations{{
    {Notation::Letters, "Letters"},
    {Notation::Scientific, "Scientific"},
    {Notation::Engineering, "Engineering"},
}};

constexpr std::array<DisplayChoice<TextSize>, 3> kTextSizes{{
    {TextSize::Normal, "Normal"},
    {TextSize::Large, "Large"},
    {TextSize::Larger, "Larger"},
}};

// A value missing from the table gives the first label, so what is stored is still text that
// StoredChoice recognises. The table must not be empty.
template <class Value>
const char* LabelOf(std::span<const DisplayChoice<Value>> choices, Value value) {
  for (const auto& choice : choices) {
    if (choice.value == value) return choice.label;
  }
  return choices.front().label;
}

// The stored choice of `key`; the first (the default) when absent, or, with a log
// line, when the stored text is none of the labels.
template <class Value>
Value StoredChoice(engine::World& world, const char* key, std::span<const DisplayChoice<Value>> choices) {
  // Passing the default label as the fallback lets an absent key match in the loop's first pass,
  // without a log line.
  const std::string stored = world.settings().GetString(key, choices.front().label);
  std::string known;
  for (const auto& choice : choices) {
    if (stored == choice.label) return choice.value;
    // The list grows during the search, so it is complete exactly when no label matched and the
    // log needs it.
    known += (known.empty() ? "" : ", ") + std::string(choice.label);
  }
  world.log().Write(std::string("Setting ") + key + " = \"" + stored + "\" is not one of " + known + "; using " +
                    choices.front().label);
  return choices.front().value;
}

bool StoredReducedMotion(engine::World& world) {
  const int stored = world.settings().GetInt(kReducedMotionKey, 0);
  if (stored == 0 || stored == 1) return stored == 1;
  world.log().Write(std::string("Setting ") + kReducedMotionKey + " = " + std::to_string(stored) +
                    " is neither 0 nor 1; motion stays full");
  return false;
}

void ApplyTextSize(engine::World& world, TextSize size) {
  world.Service<engine::TextScale>().factor = TextSizeFactor(size);
}

}  // namespace

std::span<const DisplayChoice<Notation>> NotationChoices() { return kNotations; }

std::span<const DisplayChoice<TextSize>> TextSizeChoices() { return kTextSizes; }

float TextSizeFactor(TextSize size) {
  switch (size) {
    case TextSize::Large:
      return 1.25f;
    case TextSize::Larger:
      return 1.5f;
    default:
      return 1;
  }
}

void ApplyDisplaySettings(engine::World& world) {
  // Always set, so a choice of an earlier game in this process does not linger.
  SetCurrentNotation(StoredChoice(world, kNotationKey, NotationChoices()));
  ApplyTextSize(world, StoredChoice(world, kTextSizeKey, TextSizeChoices()));
  world.Service<engine::MotionPreference>().reduced = StoredReducedMotion(world);
}

void ChooseNotation(engine::World& world, Notation notation) {
  world.settings().SetString(kNotationKey, LabelOf(NotationChoices(), notation));
  SetCurrentNotation(notation);
}

// Works the size back from the scale in use: 1.25 gives Large. The exact float comparison holds
// because ApplyTextSize takes the factor from the same TextSizeFactor. Each size therefore needs a
// factor of its own, and a factor set from elsewhere that matches none reads as Normal.
TextSize CurrentTextSize(engine::World& world) {
  const float factor = world.Service<engine::TextScale>().factor;
  for (const auto& choice : kTextSizes) {
    if (TextSizeFactor(choice.value) == factor) return choice.value;
  }
  return TextSize::Normal;
}

void ChooseTextSize(engine::World& world, TextSize size) {
  world.settings().SetString(kTextSizeKey, LabelOf(TextSizeChoices(), size));
  ApplyTextSize(world, size);
}

bool ReducedMotion(engine::World& world) { return world.Service<engine::MotionPreference>().reduced; }

void ChooseReducedMotion(engine::World& world, bool reduced) {
  world.settings().SetInt(kReducedMotionKey, reduced ? 1 : 0);
  world.Service<engine::MotionPreference>().reduced = reduced;
}
