/*
 * Holds the paths by which clips are registered and later loaded, and declares the function that
 * registers them. A new clip needs both a constant here and a Register call in that function.
 */
#pragma once
// The game's sound clips by resource path, with their lengths.

#include "engine/fwd.h"

namespace content {

inline constexpr const char* kMergeSuccessClip = "Audio/Merge Success";
inline constexpr const char* kMergeFailClip = "Audio/Merge Fail";
inline constexpr const char* kSpawnClip = "Audio/Spawn";
inline constexpr const char* kRewardClip = "Audio/Reward";
inline constexpr const char* kClickClip = "Audio/Click";
// The side modes' music loops and sounds.
inline constexpr const char* kShadowTagMusic = "Audio/Shadow Tag Loop";
inline constexpr const char* kMarbleDashMusic = "Audio/Marble Dash Loop";
inline constexpr const char* kInkPathMusic = "Audio/Ink Path Loop";
inline constexpr const char* kSideWinClip = "Audio/Side Win";
inline constexpr const char* kSideLoseClip = "Audio/Side Lose";
inline constexpr const char* kTagClip = "Audio/Tag";
inline constexpr const char* kDotClip = "Audio/Dot";
inline constexpr const char* kBumpClip = "Audio/Bump";
inline constexpr const char* kKeyClip = "Audio/Key";
inline constexpr const char* kPlaygroundMusicClip = "Audio/Playground Music";
inline constexpr const char* kHubMusicClip = "Audio/Hub Music";
inline constexpr const char* kBattleMusicClip = "Audio/Battle Music";

// The battle's build loads the reward clip and the playground and battle music by these paths
// without registering them itself, so it relies on this call.
void RegisterAudioClips(engine::World& world);

}  // namespace content
