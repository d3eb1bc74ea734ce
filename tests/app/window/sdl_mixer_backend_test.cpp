#include "app/window/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "content/audio_clips.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace app {
namespace {

// The shipped merge sound through SDL_mixer's silent device, at its own pitch and at
// the pitches of low and high merges: each plays from a sound made for it.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  SdlMixerBackendTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~SdlMixerBackendTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlMixerBackendTest, PlaysAShippedClipAtAnyPitch) {
  engine::World world;
  world.log().SetEcho(false);
  content::RegisterAudioClips(world);
  const auto clip = world.Service<engine::AudioClips>().Load(content::kMergeSuccessClip);
  ASSERT_NE(clip, nullptr);
  SdlMixerBackend backend(world.log());
  if (!backend.open()) GTEST_SKIP() << "SDL_mixer opens no device here";
  engine::VoiceId voice = 1;
  for (const float pitch : {1.0f, 0.8f, 1.7f, 0.8f}) {
    backend.Play(voice, {clip, 1, pitch, false, false, "Monster"});
    backend.Stop(voice++);
  }
  for (const std::string& line : world.log().Lines()) {
    EXPECT_EQ(line.find("cannot be played"), std::string::npos) << line;
  }
}

// Without a device the game runs silent and keeps no audio subsystem running behind it.
TEST(SdlMixerBackend, WithoutADeviceLeavesNoAudioRunning) {
  engine::World world;
  world.log().SetEcho(false);
  {
    SdlMixerBackend backend(world.log());
    if (backend.open()) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  ASSERT_FALSE(world.log().Lines().empty());
  EXPECT_NE(world.log().Lines().back().find("No sound device"), std::string::npos);
}

}  // namespace
}  // namespace app
