#pragma once
// The player's display comforts, each a stored setting of its own beside the saved
// game: how large amounts are written, how large the interface's texts are, and less
// motion. Their defaults are the game as it always looked. ApplyDisplaySettings reads
// all three at start; each Choose... stores the choice and applies it at once (the
// next save writes it to disk).
//
//   key              type   values (the stored text is the label)     default
//   "notation"       text   "Letters", "Scientific", "Engineering"    "Letters"
//   "textSize"       text   "Normal", "Large", "Larger"               "Normal"
//   "reducedMotion"  int    0 off, 1 on                                0
//
// A stored value the game does not know is named in the log and the default is used.

#include <span>

#include "engine/core/world.h"
#include "game/core/notation.h"

inline constexpr const char* kNotationKey = "notation";
inline constexpr const char* kTextSizeKey = "textSize";
inline constexpr const char* kReducedMotionKey = "reducedMotion";

// Normal is the size the screens were laid out for; Large and Larger scale every
// interface text by 1.25 and 1.5.
enum class TextSize { Normal, Large, Larger };

// One choice of a setting: its value and the label it is shown and stored as.
template <class Value>
struct DisplayChoice {
  Value value;
  const char* label;
};

// The choices in the order a settings panel lists them, the default first.
std::span<const DisplayChoice<Notation>> NotationChoices();
std::span<const DisplayChoice<TextSize>> TextSizeChoices();

float TextSizeFactor(TextSize size);

// Reads the three stored settings and applies them (at start).
void ApplyDisplaySettings(engine::World& world);

// The notation in use is CurrentNotation() (game/core/notation.h).
void ChooseNotation(engine::World& world, Notation notation);

TextSize CurrentTextSize(engine::World& world);
void ChooseTextSize(engine::World& world, TextSize size);

bool ReducedMotion(engine::World& world);
void ChooseReducedMotion(engine::World& world, bool reduced);
