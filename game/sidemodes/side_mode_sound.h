#pragma once
// Sound in the side modes, which run without the merge game's central record: effects
// play while "sound_volume" is above 0, the music loop while "music_volume" is.

#include "engine/fwd.h"

void PlayEffect(engine::AudioSource* source);
// Starts the source looping at the stored music volume, or leaves it silent.
void StartMusic(engine::AudioSource& source);
