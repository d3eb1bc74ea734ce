#pragma once
// The stored settings of the two volumes: floats with default 1, where 0 means off.
// The sound manager sets them; the central record and the side modes read them.

inline constexpr const char* kMusicVolumeKey = "music_volume";
inline constexpr const char* kSoundVolumeKey = "sound_volume";
