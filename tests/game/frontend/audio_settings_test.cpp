/*
 * Checks that stored volumes, the two settings toggles, the sound manager and the central record
 * stay in step. AudioWorld writes optional settings first, then builds and wires the objects and
 * runs one frame, so a test begins with the start-up reads done. A toggle click or a direct
 * manager call must then show up in the settings, the source volumes, soundOn or the toggle's
 * look. Playback goes to a null backend, whose list of plays is what the effect tests count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/core/game_values.h"
#include "game/frontend/main_sound_manager.h"
#include "game/frontend/settings_controls.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr const char* kEffect = "Audio/Effect";

// A started central record, a sound manager with a music and an effects source, and
// the two toggles of the settings panel (child 0 the off look, child 1 the on look).
struct AudioWorld {
  // The stored callback runs before any object exists, so what the components read at start
  // already comes from it. The links between record, manager and toggles are set before EndBuild
  // and the first Step, because several tests check the result of that start without stepping
  // again.
  explicit AudioWorld(const std::function<void(engine::Settings&)>& stored = {}) {
    world.log().SetEcho(false);
    if (stored) stored(world.settings());
    world.Service<engine::AudioClips>().Register(kEffect, 0.2f);
    world.BeginBuild();
    values = &world.CreateObject("GameManager").AddComponent<GameValues>();
    engine::GameObject& holder = world.CreateObject("MainSoundManager");
    music = &holder.AddComponent<engine::AudioSource>();
    music->SetClip(world.Service<engine::AudioClips>().Load(kEffect));
    music->SetLoop(true);
    effects = &world.CreateObject("Effects").AddComponent<engine::AudioSource>();
    effects->SetPlayOnAwake(false);
    manager = &holder.AddComponent<MainSoundManager>();
    values->bgm = music;
    manager->music = music;
    manager->sound = effects;
    manager->audioClip = {world.Service<engine::AudioClips>().Load(kEffect)};
    musicToggle = &AddToggle("MusicToggle", true);
    soundToggle = &AddToggle("SoundToggle", false);
    world.EndBuild();
    world.Step(kStep);
  }

  // Creation order matters: Off becomes child 0 and On child 1, the indexes ShowsOn reads. The
  // music member must be set before a music toggle is added, since it is handed to the toggle
  // here.
  musicSettingsBtn& AddToggle(const char* name, bool isMusic) {
    engine::GameObject& toggle = world.CreateObject(name);
    toggle.AddComponent<engine::Image>();
    world.CreateObject("Off", &toggle).AddComponent<engine::Image>();
    world.CreateObject("On", &toggle).AddComponent<engine::Image>();
    auto& button = toggle.AddComponent<musicSettingsBtn>();
    button.isMusic = isMusic;
    button.isSound = !isMusic;
    if (isMusic) button.m = music;
    return button;
  }

  // Both conditions have to hold; two active or two inactive children count as not on.
  static bool ShowsOn(const musicSettingsBtn& toggle) {
    return toggle.gameObject().GetChild(1)->activeSelf() && !toggle.gameObject().GetChild(0)->activeSelf();
  }
  // Counts by source name, so plays from the music source, which sits on the MainSoundManager
  // object, do not change the result.
  int EffectPlays() {
    const auto& plays = backend.plays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [](const auto& play) { return play.sourceName == "Effects"; }));
  }

  engine::World world;
  // Members are initialised in declaration order, so world must stay above this line. The null
  // backend is then in place before the constructor body adds the first source.
  engine::NullAudioBackend& backend = world.Service<engine::Audio>().UseBackend<engine::NullAudioBackend>();
  GameValues* values = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
  MainSoundManager* manager = nullptr;
  musicSettingsBtn* musicToggle = nullptr;
  musicSettingsBtn* soundToggle = nullptr;
};

TEST(AudioSettings, AFreshInstallHasMusicAndEffectsOn) {
  AudioWorld scene;
  EXPECT_TRUE(AudioWorld::ShowsOn(*scene.musicToggle));
  EXPECT_TRUE(AudioWorld::ShowsOn(*scene.soundToggle));
  EXPECT_TRUE(scene.values->soundOn);
  EXPECT_EQ(scene.music->volume(), 1);
  // The fallback -1 lies outside 0..1, so a missing key would fail here: the start has to write
  // the default 1 to the settings.
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), 1);
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), 1);
}

TEST(AudioSettings, TheSoundToggleOffStoresZeroAndSilencesEffects) {
  AudioWorld scene;
  scene.soundToggle->OnClick();
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), 0);
  EXPECT_FALSE(scene.values->soundOn);
  EXPECT_FALSE(AudioWorld::ShowsOn(*scene.soundToggle));
  // A count taken now makes earlier plays irrelevant: with soundOn false the next call adds none,
  // and after the second click it adds exactly one.
  const int before = scene.EffectPlays();
  scene.values->PlaySound(scene.effects, scene.manager->audioClip[0]);
  EXPECT_EQ(scene.EffectPlays(), before);
  // Music is left alone.
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), 1);

  scene.soundToggle->OnClick();
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), 1);
  EXPECT_TRUE(scene.values->soundOn);
  scene.values->PlaySound(scene.effects, scene.manager->audioClip[0]);
  EXPECT_EQ(scene.EffectPlays(), before + 1);
}

TEST(AudioSettings, TheMusicToggleMutesTheMusicAndStoresIt) {
  AudioWorld scene;
  scene.musicToggle->OnClick();
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), 0);
  EXPECT_EQ(scene.music->volume(), 0);
  EXPECT_TRUE(scene.values->soundOn);
}

TEST(AudioSettings, StoredOffSettingsAreReadAtStart) {
  AudioWorld scene([](engine::Settings& settings) {
    settings.SetFloat(kSoundVolumeKey, 0);
    settings.SetFloat(kMusicVolumeKey, 0);
  });
  EXPECT_FALSE(AudioWorld::ShowsOn(*scene.soundToggle));
  EXPECT_FALSE(AudioWorld::ShowsOn(*scene.musicToggle));
  EXPECT_FALSE(scene.values->soundOn);
  EXPECT_EQ(scene.music->volume(), 0);
}

TEST(AudioSettings, MusicSwitchedOnAfterAStartWithoutMusicPlays) {
  AudioWorld scene([](engine::Settings& settings) { settings.SetFloat(kMusicVolumeKey, 0); });
  ASSERT_FALSE(scene.music->enabled());  // the playground starts without its music
  scene.musicToggle->OnClick();
  EXPECT_TRUE(scene.music->enabled());
  EXPECT_TRUE(scene.music->isPlaying());
  EXPECT_EQ(scene.music->volume(), 1);
}

// 0.5 and 0.25 are exact in binary, so the floats can be compared for equality. The later toggle
// is created after 0.5 was stored and gets one step before its look is checked.
TEST(MainSoundManager, StoresAnyVolumeItIsGivenAndAToggleReadsItAsOn) {
  AudioWorld scene;
  scene.manager->OnOffMusic(0.5f);
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), 0.5f);
  EXPECT_EQ(scene.music->volume(), 0.5f);
  scene.manager->OnOffSound(0.25f);
  EXPECT_EQ(scene.effects->volume(), 0.25f);
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), 0.25f);
  musicSettingsBtn& later = scene.AddToggle("LaterToggle", true);
  scene.world.Step(kStep);
  EXPECT_TRUE(AudioWorld::ShowsOn(later));
}

bool Logged(engine::World& world, const std::string& line) {
  const auto& lines = world.log().Lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The same stored value goes under both keys, read is what must come out, and logged is the end of
// the log line after the equals sign. GoogleTest needs each name to be unique, as it becomes part
// of the test's name.
struct StoredVolumeCase {
  const char* name;
  float stored;
  float read;
  const char* logged;
};

class StoredVolume : public testing::TestWithParam<StoredVolumeCase> {};

// With 5 stored, the music volume and both keys become 1, soundOn is true because 1 > 0, and each
// key has its own log line. With -2 they become 0 and soundOn is false.
TEST_P(StoredVolume, IsHeldToItsRangeStoredBackAndLogged) {
  const StoredVolumeCase& c = GetParam();
  AudioWorld scene([&c](engine::Settings& settings) {
    settings.SetFloat(kMusicVolumeKey, c.stored);
    settings.SetFloat(kSoundVolumeKey, c.stored);
  });
  EXPECT_EQ(scene.music->volume(), c.read);
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), c.read);
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), c.read);
  EXPECT_EQ(scene.values->soundOn, c.read > 0);
  EXPECT_TRUE(Logged(scene.world, std::string("Setting music_volume = ") + c.logged));
  EXPECT_TRUE(Logged(scene.world, std::string("Setting sound_volume = ") + c.logged));
}

INSTANTIATE_TEST_SUITE_P(OutsideZeroToOne, StoredVolume,
                         testing::Values(StoredVolumeCase{"AboveFull", 5, 1, "5 is outside 0..1; using 1"},
                                         StoredVolumeCase{"BelowSilence", -2, 0, "-2 is outside 0..1; using 0"}),
                         [](const testing::TestParamInfo<StoredVolumeCase>& info) { return info.param.name; });

// Direct calls are held to the range as stored values are, but their log lines start with "Music
// volume" or "Sound volume" instead of the setting's key.
TEST(MainSoundManager, HoldsAVolumeOutsideZeroToOneToTheNearerEndAndLogsIt) {
  AudioWorld scene;
  scene.manager->OnOffMusic(3);
  EXPECT_EQ(scene.music->volume(), 1);
  EXPECT_EQ(scene.world.settings().GetFloat(kMusicVolumeKey, -1), 1);
  EXPECT_TRUE(Logged(scene.world, "Music volume = 3 is outside 0..1; using 1"));
  scene.manager->OnOffSound(-0.5f);
  EXPECT_EQ(scene.effects->volume(), 0);
  EXPECT_EQ(scene.world.settings().GetFloat(kSoundVolumeKey, -1), 0);
  EXPECT_TRUE(Logged(scene.world, "Sound volume = -0.5 is outside 0..1; using 0"));
}

TEST(MainSoundManager, PlaysEffectsByNumberAndLogsAnUnknownOne) {
  AudioWorld scene;
  scene.manager->PlaySound(0);
  EXPECT_EQ(scene.EffectPlays(), 1);
  // The clip list has one entry, so 0 is its single valid number. These two calls must add no play
  // and leave both messages in the log.
  scene.manager->PlaySound(3);
  scene.manager->PlaySound(-1);
  EXPECT_EQ(scene.EffectPlays(), 1);
  const auto& lines = scene.world.log().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "No sound number 3"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "haizzzz"), lines.end());
}

TEST(SettingsButton, ShowsTheFirstChildOfTheSettingsCanvas) {
  AudioWorld scene;
  engine::GameObject& canvas = scene.world.CreateObject("SettingsCanvas");
  engine::GameObject& panel = scene.world.CreateObject("SettingsPanel", &canvas);
  panel.SetActive(false);
  auto& button = scene.world.CreateObject("SettingsButton").AddComponent<SettingsButton>();
  button.settingsCanvas = &canvas;
  button.OnClick();
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
