#pragma once
// The game's sound clips by resource path, with their lengths.

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kMergeSuccessClip = "Audio/Merge Success";
inline constexpr const char* kMergeFailClip = "Audio/Merge Fail";
inline constexpr const char* kSpawnClip = "Audio/Spawn";
inline constexpr const char* kRewardClip = "Audio/Reward";
inline constexpr const char* kClickClip = "Audio/Click";
inline constexpr const char* kPlaygroundMusicClip = "Audio/Playground Music";
inline constexpr const char* kHubMusicClip = "Audio/Hub Music";

void RegisterAudioClips(engine::World& world);

}  // namespace content
