/*
 * Checks when interface sounds play and when they are held back, using the plays recorded by a
 * null audio backend. The first tests show a popup or tap a button and count the plays under the
 * object's name, with sound on and off. The later ones set the time scale and step a frame, which
 * gives DisableAuudioOnPause its chance to pause or resume the sources, and then read each
 * source's latest state.
 */
#include "game/ui/sound_hooks.h"
#include "game/ui/disable_audio_on_pause.h"
#include "widget_scene.h"

#include <gtest/gtest.h>

namespace {

using VoiceState = engine::NullAudioBackend::VoiceState;
using ui_test::kStep;
using ui_test::WidgetScene;

class SoundHooksTest : public ::testing::Test, protected WidgetScene {};

TEST_F(SoundHooksTest, OnActiveSoundPlaysAtEveryShowingWhileSoundIsOn) {
  engine::GameObject& popup = world.CreateObject("Popup");
  AddSound(popup);
  popup.AddComponent<OnActiveSound>();
  // Adding the component to an object that is already active counts as its first showing, and the
  // play comes without a frame being run.
  EXPECT_EQ(Plays("Popup"), 1);
  popup.SetActive(false);
  popup.SetActive(true);
  EXPECT_EQ(Plays("Popup"), 2);

  // Changed after the component was added, so the setting has to be read again at each showing.
  values->soundOn = false;
  popup.SetActive(false);
  popup.SetActive(true);
  EXPECT_EQ(Plays("Popup"), 2);
}

TEST(OnActiveSoundTest, ShownBeforeTheCentralRecordStartsItStaysSilent) {
  WidgetScene scene(false);
  engine::GameObject& popup = scene.world.CreateObject("Popup");
  scene.AddSound(popup);
  popup.AddComponent<OnActiveSound>();
  // In the tests above the play was immediate. Here the extra frame shows that the sound is not
  // merely postponed.
  scene.world.Step(kStep);
  EXPECT_EQ(scene.Plays("Popup"), 0);
}

TEST_F(SoundHooksTest, OnClickSoundPlaysForEachClickOfTheButtonItIsBoundTo) {
  int clicks = 0;
  engine::GameObject& button = AddButton("Settings", canvas, {0, 0, 100, 100}, clicks);
  AddSound(button);
  auto& sound = button.AddComponent<OnClickSound>();
  // The test binds the sound to the button itself. The captured reference stays valid because the
  // component lives on that button until the test ends.
  button.GetComponent<engine::Button>()->onClick.AddListener([&sound] { sound.PlaySound(); });
  world.Step(kStep);

  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Plays("Settings"), 2);
  values->soundOn = false;
  Tap({50, 50});
  EXPECT_EQ(Plays("Settings"), 2);
}

// Sets up three kinds of source: one that plays from the start, one that is idle and one on a
// hidden object. The manager is added after them and given a frame, so the sources exist by the
// time it starts.
class DisableAuudioOnPauseTest : public ::testing::Test, protected WidgetScene {
 protected:
  DisableAuudioOnPauseTest() {
    music = &AddSound(world.CreateObject("Music"));
    music->SetLoop(true);
    music->Play();
    effects = &AddSound(world.CreateObject("Effects"));
    engine::GameObject& popup = world.CreateObject("Popup");
    popupSound = &AddSound(popup);
    popup.SetActive(false);
    world.CreateObject("Manager").AddComponent<DisableAuudioOnPause>();
    world.Step(kStep);
  }

  // The backend can hold several plays of one source, and the loop keeps the state of the last
  // one. A source that has not played reads as Stopped.
  VoiceState StateOf(const std::string& sourceName) const {
    VoiceState state = VoiceState::Stopped;
    for (const auto& play : backend.plays()) {
      if (play.sourceName == sourceName) state = play.state;
    }
    return state;
  }

  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
  engine::AudioSource* popupSound = nullptr;  // on an object hidden at start
};

TEST_F(DisableAuudioOnPauseTest, EverySourceIsPausedWhileTheTimeScaleIsZeroAndResumedAfter) {
  // Stops the test at once if the music is not playing, since the pause below would then prove
  // nothing.
  ASSERT_EQ(StateOf("Music"), VoiceState::Playing);
  world.clock().SetTimeScale(0);  // a video ad is on screen
  world.Step(kStep);
  EXPECT_EQ(StateOf("Music"), VoiceState::Paused);

  // A sound started during the ad is silenced on the next frame too.
  effects->Play();
  world.Step(kStep);
  EXPECT_EQ(StateOf("Effects"), VoiceState::Paused);

  // So is one on a popup that was hidden when the scene started.
  popupSound->gameObject().SetActive(true);
  // Started while the time scale is still zero, so the manager has to look at sources again during
  // a pause and include those that were inactive earlier.
  popupSound->Play();
  world.Step(kStep);
  EXPECT_EQ(StateOf("Popup"), VoiceState::Paused);

  world.clock().SetTimeScale(1);
  world.Step(kStep);
  // Resuming has to reach the sources paused later as well, not only the music that was playing
  // when the pause began.
  EXPECT_EQ(StateOf("Music"), VoiceState::Playing);
  EXPECT_EQ(StateOf("Popup"), VoiceState::Playing);
  EXPECT_EQ(StateOf("Effects"), VoiceState::Playing);
}

TEST_F(DisableAuudioOnPauseTest, SlowMotionIsNotAPause) {
  // Only a scale of exactly zero may silence the music, not one that is merely low.
  world.clock().SetTimeScale(0.2f);
  RunFor(0.5f);
  EXPECT_EQ(StateOf("Music"), VoiceState::Playing);
}

TEST_F(DisableAuudioOnPauseTest, ASourceDestroyedMeanwhileIsSkipped) {
  // Destroyed after the manager has started, so a list it made earlier could still name this
  // source. The music must be paused all the same, which shows that the gap does not end the pass
  // early.
  world.Destroy(effects->gameObject());
  world.Step(kStep);
  world.clock().SetTimeScale(0);
  world.Step(kStep);
  EXPECT_EQ(StateOf("Music"), VoiceState::Paused);
}

}  // namespace
