/*
 * Gives the world's AudioClips service one entry for each clip constant in the header: its path as
 * the key, its length in seconds and the wav file holding the sound. SoundFile puts the asset
 * directory in front of each bare file name, so the table lists names alone. The length is stated
 * by hand beside the file, so a replaced wav needs its number changed here too.
 */
#include "content/audio_clips.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace content {

namespace {

// The sound files ship in assets/audio of the source tree.
std::filesystem::path SoundFile(const char* name) { return std::filesystem::path(MURKLE_ASSET_DIR) / "audio" / name; }

}  // namespace

void RegisterAudioClips(engine::World& world) {
  auto& clips = world.Service<engine::AudioClips>();
  clips.Register(kMergeSuccessClip, 0.44f, SoundFile("merge_success.wav"));
  clips.Register(kMergeFailClip, 0.3f, SoundFile("merge_fail.wav"));
  clips.Register(kSpawnClip, 0.18f, SoundFile("spawn.wav"));
  clips.Register(kRewardClip, 0.5f, SoundFile("reward.wav"));
  clips.Register(kClickClip, 0.06f, SoundFile("click.wav"));
  clips.Register(kShadowTagMusic, 3.2f, SoundFile("shadow_tag_loop.wav"));
  clips.Register(kMarbleDashMusic, 2.56f, SoundFile("marble_dash_loop.wav"));
  clips.Register(kInkPathMusic, 2.8f, SoundFile("ink_path_loop.wav"));
  clips.Register(kSideWinClip, 0.54f, SoundFile("side_win.wav"));
  clips.Register(kSideLoseClip, 0.5f, SoundFile("side_lose.wav"));
  clips.Register(kTagClip, 0.12f, SoundFile("tag.wav"));
  clips.Register(kDotClip, 0.1f, SoundFile("dot.wav"));
  clips.Register(kBumpClip, 0.15f, SoundFile("bump.wav"));
  clips.Register(kKeyClip, 0.22f, SoundFile("key.wav"));
  // Loops written by assets/audio/make_music.py.
  clips.Register(kPlaygroundMusicClip, 6.4f, SoundFile("playground_music.wav"));
  clips.Register(kHubMusicClip, 8.0f, SoundFile("hub_music.wav"));
  // 16 beats of 60 / 180 s each last 5.33 s; 3.0f keeps the division out of integers.
  clips.Register(kBattleMusicClip, 16 / 3.0f, SoundFile("battle_music.wav"));  // 16 beats at 180 bpm
}

}  // namespace content
