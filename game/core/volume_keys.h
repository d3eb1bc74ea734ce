#pragma once
// The stored settings of the two volumes: floats with default 1, where 0 means off.
// The sound manager sets them; the central record and the side modes read them. Both
// are held to 0..1 on the way in and out, so a hand-edited settings file cannot turn a
// source past full (or below silence): the value is logged and stored back as held.

#include "engine/fwd.h"
#include "game/core/playable_range.h"
#include "game/core/stored_number.h"

inline constexpr const char* kMusicVolumeKey = "music_volume";
inline constexpr const char* kSoundVolumeKey = "sound_volume";
inline constexpr PlayableRange<float> kVolumeRange{0, 1};

// The volume stored under `key`, held to kVolumeRange; 1 when absent.
inline float ReadVolume(engine::World& world, const char* key) { return ReadStoredFloat(world, key, kVolumeRange, 1); }
