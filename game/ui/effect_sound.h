#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/game_values.h"

// Plays a widget's sound through the central record, which knows whether sound is on.
// Before the record has started (enable hooks at scene start) nothing plays.
inline void PlayEffectSound(engine::AudioSource* source) {
  if (const GameValues* values = GameValues::values.get()) values->PlaySound(source);
}
