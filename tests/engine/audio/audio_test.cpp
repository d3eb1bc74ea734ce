/*
 * Drives audio sources through a real World and checks the records that a NullAudioBackend keeps
 * of what it was told to play. The fixture registers and loads two clips, and NewSource puts a
 * source on a fresh object; source calls then add entries to backend.plays() or change the ones
 * there. An entry stays after its sound stops, so index 0 is the oldest play and the list size
 * counts plays. Time moves through world.Step, and sounds are measured against the unscaled clock.
 * A parameterised fixture runs the same checks for each way of silencing a source.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using VoiceState = NullAudioBackend::VoiceState;
constexpr float kStep = 1.0f / 60.0f;
// At kStep per frame this is 45 frames. The value has an exact binary form, as do 0.25 and 0.5,
// which is why the tests can compare with EXPECT_EQ.
constexpr float kMergeLength = 0.75f;

// A world with two registered clips and a recording backend; sources live on "Speaker".
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // Keeps log lines off stderr; they are still collected in Lines(), which the unknown-path test
    // reads.
    world.log().SetEcho(false);
    clips.Register("Audio/Merge Success", kMergeLength, "sounds/merge.ogg");
    clips.Register("Audio/Coin", 0.25f);
    merge = clips.Load("Audio/Merge Success");
    coin = clips.Load("Audio/Coin");
  }

  // Returns before anything has played, even with play-on-awake at its default of on; PlaysNothing
  // relies on that. Tests that count plays switch the flag off themselves.
  AudioSource& NewSource(std::shared_ptr<const AudioClip> clip = nullptr) {
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
  }

  // Must stay the first member: clips and backend are references obtained from it during member
  // initialisation, before the constructor body registers the clips.
  World world;
  AudioClips& clips = world.Service<AudioClips>();
  NullAudioBackend& backend = world.Service<Audio>().UseBackend<NullAudioBackend>();
  std::shared_ptr<const AudioClip> merge;
  std::shared_ptr<const AudioClip> coin;
};

TEST_F(AudioTest, LoadingAPathTwiceGivesTheSameClipWithItsRegisteredLengthAndFile) {
  ASSERT_NE(merge, nullptr);
  // Comparing shared pointers tests identity, so a second load has to hand back the same object,
  // not an equal copy.
  EXPECT_EQ(clips.Load("Audio/Merge Success"), merge);
  EXPECT_NE(coin, merge);
  EXPECT_EQ(merge->path, "Audio/Merge Success");
  EXPECT_EQ(merge->length, kMergeLength);
  EXPECT_EQ(merge->file, "sounds/merge.ogg");
  EXPECT_EQ(coin->length, 0.25f);
}

TEST_F(AudioTest, UnknownPathGivesNullAndOneLogLineNamingIt) {
  // Counted first because the check is on growth: the log may already hold lines from setting up
  // the world.
  const std::size_t linesBefore = world.log().Lines().size();
  EXPECT_EQ(clips.Load("Audio/Nope"), nullptr);
  ASSERT_EQ(world.log().Lines().size(), linesBefore + 1);
  EXPECT_NE(world.log().Lines().back().find("Audio/Nope"), std::string::npos);
}

TEST_F(AudioTest, PlayAndPlayOneShotReachTheBackendWithTheirVolumes) {
  AudioSource& source = NewSource(merge);
  // With this off, the entries in plays() come from the explicit calls alone, and the indexes
  // below hold.
  source.SetPlayOnAwake(false);
  source.SetVolume(0.5f);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(coin, 0.5f);
  source.PlayOneShot(coin);

  ASSERT_EQ(backend.plays().size(), 3u);
  const auto& played = backend.plays()[0];
  EXPECT_EQ(played.clipPath, "Audio/Merge Success");
  EXPECT_EQ(played.volume, 0.5f);
  EXPECT_TRUE(played.loop);
  EXPECT_FALSE(played.oneShot);
  EXPECT_EQ(played.sourceName, "Speaker");
  for (int i : {1, 2}) {
    const auto& shot = backend.plays()[i];
    EXPECT_EQ(shot.clipPath, "Audio/Coin");
    EXPECT_TRUE(shot.oneShot);
    EXPECT_FALSE(shot.loop) << "a one-shot never loops, whatever the source says";
    EXPECT_EQ(shot.state, VoiceState::Playing) << "one-shots overlap";
  }
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25. Without a scale the
  // source's 0.5 goes through unchanged.
  EXPECT_EQ(backend.plays()[1].volume, 0.25f);
  EXPECT_EQ(backend.plays()[2].volume, 0.5f);
  EXPECT_EQ(source.clip(), merge) << "a one-shot leaves the source's clip alone";
  // Separate voices are what lets the two shots sound at once; a shared voice would make the
  // second cut off the first.
  EXPECT_NE(backend.plays()[1].voice, backend.plays()[2].voice);
}

// A second Play stops the first voice and opens another, so the old entry remains in the list as
// Stopped.
TEST_F(AudioTest, PlayRestartsTheClipOnANewVoice) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  source.Play();
  source.Play();
  ASSERT_EQ(backend.plays().size(), 2u);
  EXPECT_EQ(backend.plays()[0].state, VoiceState::Stopped);
  EXPECT_EQ(backend.plays()[1].state, VoiceState::Playing);
}

TEST_F(AudioTest, IsPlayingLastsTheClipLengthInRealTimeEvenWithTheGameClockPaused) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  // Scale 0 freezes game time while unscaledTime keeps advancing, so a source timed by the game
  // clock would never finish here.
  world.clock().SetTimeScale(0);
  world.Step(kStep);
  source.Play();
  const double playedAt = world.clock().unscaledTime();
  int playingFrames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    world.Step(kStep);
    // The expected state is worked out from the same clock the world advances, so rounding in the
    // summed steps cannot make the frame-by-frame check drift.
    const bool lengthPassed = world.clock().unscaledTime() - playedAt >= kMergeLength;
    ASSERT_EQ(source.isPlaying(), !lengthPassed) << "frame " << frame;
    playingFrames += source.isPlaying();
  }
  // 0.75 / (1/60) is 45. The step that reaches the full length already counts as finished, giving
  // 44 with exact steps, hence the tolerance of one frame.
  EXPECT_NEAR(playingFrames, kMergeLength / kStep, 1);
}

TEST_F(AudioTest, APitchReachesTheBackendAtTheNextPlayAndShortensTheSound) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  world.Step(kStep);
  source.Play();
  // Pitch is taken when a sound starts, unlike volume and mute, which also change a sound that is
  // already playing.
  source.SetPitch(2);
  EXPECT_EQ(backend.plays().back().pitch, 1) << "a sound already playing keeps its pitch";
  source.Play();
  source.PlayOneShot(coin);
  ASSERT_EQ(backend.plays().size(), 3u);
  EXPECT_EQ(backend.plays()[1].pitch, 2);
  EXPECT_EQ(backend.plays()[2].pitch, 2);

  // Twice as fast: the 0.75 s clip is over after 0.375 s.
  const double playedAt = world.clock().unscaledTime();
  while (world.clock().unscaledTime() - playedAt < 0.36) world.Step(kStep);
  // The steps bracket the end at 0.375 s: the first loop leaves after 22 steps (about 0.367 s),
  // the second after 24 (0.4 s).
  EXPECT_TRUE(source.isPlaying());
  while (world.clock().unscaledTime() - playedAt < 0.39) world.Step(kStep);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PitchIsHeldToAQuarterUpToFourTimes) {
  AudioSource& source = NewSource(merge);
  // Out-of-range values move to the nearest limit instead of being refused: 0 becomes 0.25 and 9
  // becomes 4.
  source.SetPitch(0);
  EXPECT_EQ(source.pitch(), 0.25f);
  source.SetPitch(9);
  EXPECT_EQ(source.pitch(), 4);
  source.SetPitch(1.5f);
  EXPECT_EQ(source.pitch(), 1.5f);
}

TEST_F(AudioTest, LoopingPlaysUntilStopped) {
  AudioSource& source = NewSource(coin);
  source.SetPlayOnAwake(false);
  source.SetLoop(true);
  source.Play();
  // 120 steps are two seconds, eight times the coin's 0.25 s, so only looping can keep it playing.
  for (int frame = 0; frame < 120; ++frame) world.Step(kStep);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend.plays().back().state, VoiceState::Stopped);
}

TEST_F(AudioTest, PauseKeepsThePositionForUnPause) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  source.Play();
  const double playedAt = world.clock().unscaledTime();
  for (int frame = 0; frame < 15; ++frame) world.Step(kStep);
  source.Pause();
  // 15 steps put the position at about 0.25 s, which leaves about 0.5 s to play after the pause.
  const double position = world.clock().unscaledTime() - playedAt;
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend.plays().back().state, VoiceState::Paused);

  // Two seconds of pause outlast the whole clip, so a source that kept counting would have nothing
  // left to resume.
  for (int frame = 0; frame < 120; ++frame) world.Step(kStep);
  EXPECT_FALSE(source.isPlaying()) << "time does not run out while paused";
  source.UnPause();
  EXPECT_EQ(backend.plays().back().state, VoiceState::Playing);
  const double resumedAt = world.clock().unscaledTime();
  while (source.isPlaying()) world.Step(kStep);
  const double playedAfterResume = world.clock().unscaledTime() - resumedAt;
  // The loop ends on the first step at or past the remaining time, so the measured time may exceed
  // it by less than one step.
  EXPECT_GE(playedAfterResume, kMergeLength - position);
  EXPECT_LT(playedAfterResume, kMergeLength - position + kStep);
}

TEST_F(AudioTest, VolumeIsClampedAndMuteSilencesWhatIsPlaying) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  // The order matters: 0.3 comes last and is the volume the mute checks below expect to return.
  for (auto [requested, kept] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}}) {
    source.SetVolume(requested);
    EXPECT_EQ(source.volume(), kept) << requested;
  }
  source.Play();
  source.SetMute(true);
  EXPECT_TRUE(source.isPlaying()) << "a muted source keeps its place";
  // Mute sends zero to the live voice but leaves the source's own volume alone, so unmuting can
  // restore 0.3.
  EXPECT_EQ(backend.plays().back().volume, 0.0f);
  source.SetMute(false);
  EXPECT_EQ(backend.plays().back().volume, 0.3f);
  source.SetVolume(0.6f);
  EXPECT_EQ(backend.plays().back().volume, 0.6f);
}

// How a source can be kept from playing.
enum class Silencing { DisabledSource, InactiveObject, InactiveParent };

class AudioSilencingTest : public AudioTest, public ::testing::WithParamInterface<Silencing> {
 protected:
  // Applies the way of silencing chosen by the test parameter. Tests call it before playing, to
  // see calls ignored, or after, to see sounds stopped.
  void Silence(AudioSource& source) {
    switch (GetParam()) {
      case Silencing::DisabledSource:
        source.SetEnabled(false);
        break;
      case Silencing::InactiveObject:
        source.gameObject().SetActive(false);
        break;
      case Silencing::InactiveParent: {
        GameObject& hidden = world.CreateObject("Hidden");
        // Attached while the parent is still active, so the silence comes from the parent's later
        // change; the source's own object is never deactivated.
        source.gameObject().SetParent(&hidden);
        hidden.SetActive(false);
        break;
      }
    }
  }
};

// Play calls on a silenced source are dropped without reaching the backend, so not even a stopped
// entry appears.
TEST_P(AudioSilencingTest, PlaysNothing) {
  AudioSource& source = NewSource(merge);
  Silence(source);
  source.Play();
  source.PlayOneShot(coin);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(backend.plays().empty());
}

// Silencing ends the one-shot as well as the main clip, though each has its own entry.
TEST_P(AudioSilencingTest, StopsWhatWasPlaying) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  source.Play();
  source.PlayOneShot(coin);
  Silence(source);
  EXPECT_FALSE(source.isPlaying());
  ASSERT_EQ(backend.plays().size(), 2u);
  for (const auto& play : backend.plays()) EXPECT_EQ(play.state, VoiceState::Stopped);
}

INSTANTIATE_TEST_SUITE_P(AllWays, AudioSilencingTest,
                         ::testing::Values(Silencing::DisabledSource, Silencing::InactiveObject,
                                           Silencing::InactiveParent));

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheBuiltObjectWakesAndAgainWhenShown) {
  // Between BeginBuild and EndBuild the source does not wake, so the clip set in that span is in
  // place when play-on-awake is decided.
  world.BeginBuild();
  AudioSource& source = NewSource(merge);
  EXPECT_TRUE(backend.plays().empty()) << "nothing plays before the build completes";
  world.EndBuild();
  EXPECT_TRUE(source.isPlaying());
  ASSERT_EQ(backend.plays().size(), 1u);

  source.gameObject().SetActive(false);
  // Showing the object again starts a new play, which adds a second entry; the first is not
  // resumed.
  source.gameObject().SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend.plays().size(), 2u);
}

// Each case lacks one of the two conditions. The backend is shared by both rounds, so the empty
// list at the end covers them together.
TEST_F(AudioTest, PlayOnAwakeNeedsTheFlagAndAClip) {
  struct Case {
    bool playOnAwake;
    bool withClip;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    world.BeginBuild();
    AudioSource& source = NewSource(c.withClip ? merge : nullptr);
    source.SetPlayOnAwake(c.playOnAwake);
    world.EndBuild();
    EXPECT_FALSE(source.isPlaying()) << c.playOnAwake << c.withClip;
  }
  EXPECT_TRUE(backend.plays().empty());
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsSounds) {
  AudioSource& source = NewSource(merge);
  source.SetPlayOnAwake(false);
  // Looping rules out the clip simply running out, so the Stopped state must come from the
  // destruction.
  source.SetLoop(true);
  source.Play();
  // The source must not be used after this; the checks read the backend's entry, which outlives
  // it.
  world.Destroy(source.gameObject());
  world.Step(kStep);
  ASSERT_EQ(backend.plays().size(), 1u);
  EXPECT_EQ(backend.plays()[0].state, VoiceState::Stopped);
}

}  // namespace
}  // namespace engine
