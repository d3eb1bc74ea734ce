#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_data.h"
#include "playground_fixture.h"

namespace {

using core_test::kStep;
using core_test::Logged;
using core_test::Playground;
using core_test::RunFor;

// A save record as an earlier run left it, `secondsAgo` before now.
GameData SavedRecord(std::int64_t secondsAgo) {
  // Several fields are deliberately out of step with what the game should end up with, so a test
  // can tell a copied value from a recomputed one.
  GameData record;
  record.speedLevel = 2;
  record.monsterLevel = 3;
  record.incomeLevel = 4;
  record.gold = 1000.25;
  record.nextEXP = 1;  // stale: replaced by the formulas at start
  record.currentEXP = 77.5;
  record.level = 2;
  record.reward = 1;
  record.nextSpeedPrice = record.nextMonsterPrice = record.nextIncomePrice = 1;
  record.currentBattle = 5;
  record.soundOn = false;
  record.newReward = 250.5;
  record.highestMonsterLevel = 6;
  // Sixteen field positions with a monster level in each and 0 for an empty one: level 3 at
  // position 0, level 6 at 3 and level 1 at 15.
  record.monstersOnField = std::vector<int>{3, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  record.timeToMiniGame = 42.5f;
  record.mergeTimer = 12.5f;
  record.speedTimer = 33.25f;
  record.freespinTimer = 120;
  // Built from epoch seconds, so fractions of a second are lost and the age can be off by up to
  // one second.
  const auto then = engine::DateTime::FromEpochSeconds(engine::DateTime::Now().ToEpochSeconds() - secondsAgo);
  record.lastLogin = engine::Locale::Current().FormatGeneral(then);
  return record;
}

void Store(engine::World& world, const GameData& record) {
  // Has to happen before Build, since the record is read when the component wakes.
  world.settings().SetString("gameData", engine::ToJson(record));
}

// --- restoring on wake and on the first frame ------------------------------------

TEST(GameValuesRestore, FreshInstallStartsTheFirstPlayFieldAndDelaysTheMiniGameClock) {
  Playground scene;
  scene.world.settings().SetFloat("PlayTime", 99);  // only read along with a record
  scene.Build();
  EXPECT_TRUE(Logged(scene.world, "Game data not found"));
  EXPECT_EQ(scene.values->timeToMiniGame, 600);
  EXPECT_EQ(scene.values->currentBattle, 1);

  // Start and the first update both run in this step, so play time has moved while the mini-game
  // countdown has not.
  scene.world.Step(kStep);
  EXPECT_EQ(scene.field->firstPlays, 1);
  EXPECT_EQ(scene.collection->loads, std::vector<int>{1});
  EXPECT_TRUE(scene.field->loadedMaps.empty());
  EXPECT_EQ(scene.values->timeToMiniGame, 600) << "the countdown skips the first frame";
  EXPECT_EQ(scene.values->playTime, kStep);

  scene.world.Step(kStep);
  EXPECT_EQ(scene.values->timeToMiniGame, 600 - kStep);
  // Further frames must not start the first play or load the collection again.
  RunFor(scene.world, 1);
  EXPECT_EQ(scene.field->firstPlays, 1);
  EXPECT_EQ(scene.collection->loads.size(), 1u);
}

TEST(GameValuesRestore, WakeCopiesTheRecordAndTheFirstFrameRestoresTheRest) {
  Playground scene;
  const GameData saved = SavedRecord(0);
  Store(scene.world, saved);
  scene.world.settings().SetFloat("PlayTime", 321.5f);
  // The callback sets fields before the component wakes, as values stored in a scene would be, so
  // the record's gold overwrites the 5.
  scene.Build([](GameValues& values) { values.gold = 5; });  // the scene's value loses

  GameValues& v = *scene.values;
  EXPECT_EQ(v.speedLevel, 2);
  EXPECT_EQ(v.monsterLevel, 3);
  EXPECT_EQ(v.incomeLevel, 4);
  EXPECT_EQ(v.gold, saved.gold);
  EXPECT_EQ(v.currentEXP, saved.currentEXP);
  EXPECT_EQ(v.level, 2);
  EXPECT_EQ(v.currentBattle, 5);
  EXPECT_EQ(v.newReward, saved.newReward);
  EXPECT_EQ(v.timeToMiniGame, 42.5f);
  EXPECT_EQ(v.playTime, 321.5f);
  EXPECT_EQ(v.lastLogin, saved.lastLogin);
  EXPECT_TRUE(scene.field->loadedMaps.empty()) << "the field waits for the first frame";

  scene.world.Step(kStep);
  EXPECT_EQ(v.gold, saved.gold + saved.newReward) << "pending battle winnings become gold";
  EXPECT_EQ(v.newReward, 0);
  EXPECT_EQ(scene.field->loadedMaps, std::vector<std::vector<int>>{*saved.monstersOnField});
  // The collection is loaded with the record's highest monster level, not with the player level.
  EXPECT_EQ(scene.collection->loads, std::vector<int>{6});
  EXPECT_EQ(scene.boosts->mergeTimer, 12.5f);
  EXPECT_EQ(scene.boosts->speedTimer, 33.25f);
  EXPECT_EQ(scene.field->firstPlays, 0);
  // Unlike a fresh install, a restored countdown already runs in the first frame.
  EXPECT_EQ(v.timeToMiniGame, 42.5f - kStep);
  // Saved prices and targets give way to the formulas at levels 2, 3, 4 and player level 2.
  EXPECT_EQ(v.nextSpeedPrice, 60000);
  // Income level 4 means three steps of factor 3: 55000 × 27 = 1485000.
  EXPECT_EQ(v.nextIncomePrice, 55000 * 27);
  EXPECT_EQ(v.nextEXP, 2500);
  EXPECT_TRUE(v.soundOn) << "sound follows the audio settings, not the record";

  RunFor(scene.world, 1);
  EXPECT_EQ(scene.field->loadedMaps.size(), 1u);
}

TEST(GameValuesRestore, FreeSpinCooldownSavedFiveMinutesAgoHasRunOut) {
  Playground scene;
  Store(scene.world, SavedRecord(300));
  scene.Build();
  EXPECT_LT(scene.values->freespinTimer, 0) << "120 - 300 before the first frame clamps it";
  scene.world.Step(kStep);
  EXPECT_EQ(scene.values->freespinTimer, 0);
}

TEST(GameValuesRestore, FreeSpinCooldownCountsTheTimeSinceTheSave) {
  Playground scene;
  GameData saved = SavedRecord(300);
  // 400 s saved minus 300 s away leaves 100 s to wait.
  saved.freespinTimer = 400;
  Store(scene.world, saved);
  scene.Build();
  // The stamp has whole seconds, so a second may tick over between saving and waking.
  EXPECT_LE(scene.values->freespinTimer, 100);
  EXPECT_GE(scene.values->freespinTimer, 98);
}

TEST(GameValuesRestore, UnparseableLastLoginCountsAsNoTimeElapsed) {
  Playground scene;
  GameData saved = SavedRecord(0);
  saved.lastLogin = "the day before yesterday";
  Store(scene.world, saved);
  scene.Build();
  // With no usable stamp nothing is subtracted, so the saved 120 s stand as they were and count
  // down normally from the next frame.
  EXPECT_EQ(scene.values->freespinTimer, 120);
  scene.world.Step(kStep);
  EXPECT_EQ(scene.values->freespinTimer, 120 - kStep);
}

// A clock set back, or a stamp or a cooldown no run of the game could have written.
struct BadStoredTime {
  // Becomes the suffix of the generated test's name, so it may hold only characters valid in an
  // identifier and must be unique.
  const char* name;
  std::int64_t secondsAgo;  // negative: a stamp in the future
  const char* stamp;        // replaces the stamp when set
  float savedFreeSpin;
  float savedMiniGame;
  // Expected straight after waking, before a frame has run, so no frame time is taken off.
  float restoredFreeSpin;
  float restoredMiniGame;
};

class GameValuesBadStoredTime : public ::testing::TestWithParam<BadStoredTime> {};

TEST_P(GameValuesBadStoredTime, LocksNoCooldownForLongerThanItsFullLength) {
  const BadStoredTime& c = GetParam();
  Playground scene;
  GameData saved = SavedRecord(c.secondsAgo);
  // A null stamp keeps the one SavedRecord derived from secondsAgo.
  if (c.stamp) saved.lastLogin = c.stamp;
  saved.freespinTimer = c.savedFreeSpin;
  saved.timeToMiniGame = c.savedMiniGame;
  Store(scene.world, saved);
  scene.Build();
  EXPECT_EQ(scene.values->freespinTimer, c.restoredFreeSpin);
  EXPECT_EQ(scene.values->timeToMiniGame, c.restoredMiniGame);
}

// A future stamp counts as no time passed. With the clock set back an hour, plain subtraction
// would give 120 + 3600 = 3720 s, but 120 is expected. Oversized cooldowns are cut to their full
// length, 300 s for the free spin and 600 s for the mini game.
INSTANTIATE_TEST_SUITE_P(
    Saves, GameValuesBadStoredTime,
    ::testing::Values(BadStoredTime{"StampInTheYear9999", 0, "12/31/9999 11:59:59 PM", 120, 42.5f, 120, 42.5f},
                      BadStoredTime{"ClockSetBackAnHour", -3600, nullptr, 120, 42.5f, 120, 42.5f},
                      BadStoredTime{"FreeSpinCooldownBeyondFiveMinutes", 0, nullptr, 1e9f, 42.5f, 300, 42.5f},
                      BadStoredTime{"MiniGameCountdownBeyondTenMinutes", 0, nullptr, 120, 1e9f, 120, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// --- start hook ------------------------------------------------------------------

// Reads the central record in its own Start, as the spawner and the monsters do.
class StartReader : public engine::Component {
 public:
  // Stays null if the central record has not published itself by the time this component starts.
  void Start() override { seen = GameValues::values.get(); }
  GameValues* seen = nullptr;
};

TEST(GameValuesStart, PublishesItselfBeforeOtherComponentsStartEvenWhenCreatedLater) {
  Playground scene;
  // Created before Build, so plain creation order would start the reader first and leave it with
  // null.
  StartReader& reader = scene.world.CreateObject("Spawner").AddComponent<StartReader>();
  scene.Build();
  EXPECT_FALSE(GameValues::values) << "set in Start, not on wake";
  scene.world.Step(kStep);
  EXPECT_EQ(reader.seen, scene.values);
  EXPECT_EQ(GameValues::values.get(), scene.values);
}

TEST(GameValuesStart, SetsTheClockTrashbinDragAndLoadsTheBanner) {
  Playground scene;
  auto& banner = scene.world.CreateObject("AdmobManager").AddComponent<core_test::CountingBanner>();
  // A stopped clock to begin with, so that a scale of 1 afterwards can only come from the start.
  scene.world.clock().SetTimeScale(0);
  scene.Build();
  scene.world.Step(kStep);
  EXPECT_EQ(scene.world.clock().timeScale(), 1);
  EXPECT_TRUE(scene.values->draggable);
  EXPECT_EQ(scene.values->trashbin.get(), scene.trashbin);
  EXPECT_EQ(banner.loads, 1);
  // This frame's clock advanced at scale 0, before Start lifted it.
  EXPECT_EQ(scene.values->interDelay, 30);
  scene.world.Step(kStep);
  EXPECT_EQ(scene.values->interDelay, 30 + kStep);
}

struct AudioSettingsRow {
  float soundVolume, musicVolume;
  bool soundOn, musicPlays;
};

class GameValuesAudioSettings : public ::testing::TestWithParam<AudioSettingsRow> {};

TEST_P(GameValuesAudioSettings, SoundAndMusicFollowTheStoredVolumes) {
  const AudioSettingsRow row = GetParam();
  Playground scene;
  scene.world.settings().SetFloat("sound_volume", row.soundVolume);
  scene.world.settings().SetFloat("music_volume", row.musicVolume);
  auto& music = scene.world.CreateObject("Music").AddComponent<engine::AudioSource>();
  scene.Build([&](GameValues& values) {
    // Begins with the opposite of the expected flag, so the row passes only if Start really sets
    // it.
    values.soundOn = !row.soundOn;
    values.bgm = &music;
  });
  scene.world.Step(kStep);
  EXPECT_EQ(scene.values->soundOn, row.soundOn);
  EXPECT_EQ(music.enabled(), row.musicPlays);
}

// Zero switches a channel off and a volume above zero switches it on, each independently of the
// other.
INSTANTIATE_TEST_SUITE_P(Volumes, GameValuesAudioSettings,
                         ::testing::Values(AudioSettingsRow{1, 1, true, true}, AudioSettingsRow{0, 0.5f, false, true},
                                           AudioSettingsRow{0.2f, 0, true, false}));

TEST(GameValuesStart, MissingVolumesMeanSoundAndMusicOn) {
  Playground scene;
  auto& music = scene.world.CreateObject("Music").AddComponent<engine::AudioSource>();
  // Disabled beforehand, so the check below shows that Start enables it and does not merely leave
  // it alone.
  music.SetEnabled(false);
  scene.Build([&](GameValues& values) { values.bgm = &music; });
  scene.world.Step(kStep);
  EXPECT_TRUE(scene.values->soundOn);
  EXPECT_TRUE(music.enabled());
}

// --- sound effects ---------------------------------------------------------------

std::vector<std::string> PlayedClips(engine::World& world) {
  std::vector<std::string> paths;
  // The cast is unchecked: it holds only while the world's audio runs on the null backend, which
  // keeps a list of plays.
  auto& backend = static_cast<engine::NullAudioBackend&>(world.Service<engine::Audio>().backend());
  for (const auto& play : backend.plays()) paths.push_back(play.clipPath);
  return paths;
}

TEST(GameValuesPlaySound, PlaysTheGivenOrTheOwnClipOnlyWhileSoundIsOn) {
  Playground scene;
  scene.Build();
  scene.world.Step(kStep);
  auto& clips = scene.world.Service<engine::AudioClips>();
  clips.Register("Audio/Own", 1);
  clips.Register("Audio/Merge Success", 1);
  auto& source = scene.world.CreateObject("Speaker").AddComponent<engine::AudioSource>();
  source.SetClip(clips.Load("Audio/Own"));

  // A null clip means the source plays the one it already has; the next call replaces that clip
  // with the given one.
  scene.values->PlaySound(&source, nullptr);
  scene.values->PlaySound(&source, clips.Load("Audio/Merge Success"));
  EXPECT_EQ(PlayedClips(scene.world), (std::vector<std::string>{"Audio/Own", "Audio/Merge Success"}));

  scene.values->soundOn = false;
  scene.values->PlaySound(&source, clips.Load("Audio/Own"));
  EXPECT_EQ(PlayedClips(scene.world).size(), 2u);
  EXPECT_EQ(source.clip()->path, "Audio/Merge Success") << "muted: the clip is not even set";
}

// --- inactivity interstitial -----------------------------------------------------

TEST(GameValuesInactivity, IdlePlayerGetsOneAfter20SecondsAndTheNext36SecondsLater) {
  Playground scene;
  scene.Build();
  // interDelay starts at 30, so the spacing is already met and the 20 s of idling alone decide the
  // first request.
  RunFor(scene.world, 19.9f);
  EXPECT_TRUE(scene.ads->requests.empty());
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(scene.ads->requests, std::vector<float>{0});
  EXPECT_LT(scene.values->interDelay, 0.2f);

  // After a request, idle time builds up again only from interDelay 16 on, so the next one is due
  // 16 + 20 = 36 s later, at 56 s in all. The two runs stop just short of that and just past it.
  RunFor(scene.world, 35.8f);  // 55.9 s
  EXPECT_EQ(scene.ads->requests.size(), 1u);
  RunFor(scene.world, 0.2f);  // 56.1 s
  EXPECT_EQ(scene.ads->requests.size(), 2u);
}

// Another screen's interstitial resets the spacing while the player is idle: the idle
// count reaches 20 s again before 30 s have passed since, and that one is skipped.
TEST(GameValuesInactivity, TooSoonAfterAnotherInterstitialTheIdleOneIsSkipped) {
  Playground scene;
  scene.Build();
  RunFor(scene.world, 15);       // idle 15 s
  scene.values->interDelay = 0;  // as every other interstitial caller does
  // Idle time counts again from interDelay 16 on and reaches 20 at interDelay 21.
  RunFor(scene.world, 21.1f);
  EXPECT_TRUE(scene.ads->requests.empty()) << "only 21 s since the last interstitial";
  EXPECT_LT(scene.values->inactiveTimer, 0.2f) << "the idle count starts over";
  RunFor(scene.world, 19.8f);  // interDelay 40.9, idle 19.8
  EXPECT_TRUE(scene.ads->requests.empty());
  // Now both conditions hold: idle time passes 20 s with interDelay at about 41.
  RunFor(scene.world, 0.3f);
  EXPECT_EQ(scene.ads->requests.size(), 1u);
}

TEST(GameValuesInactivity, PlayerWhoKeepsTouchingNeverGetsOne) {
  Playground scene;
  scene.Build();
  // Held down without moving for the whole minute; a resting finger counts as activity.
  scene.world.input().PressPointer({100, 100});
  RunFor(scene.world, 60);
  EXPECT_TRUE(scene.ads->requests.empty());

  scene.world.input().ReleasePointer({100, 100});
  // The idle count starts from zero at the release, so a full 20 s must pass again.
  RunFor(scene.world, 19.9f);
  EXPECT_TRUE(scene.ads->requests.empty());
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(scene.ads->requests.size(), 1u);
}

struct PlayableRow {
  bool draggable, spining;
  std::size_t requests;
};

class GameValuesInactivityPlayable : public ::testing::TestWithParam<PlayableRow> {};

TEST_P(GameValuesInactivityPlayable, NeedsTheFieldDraggableOrTheWheelOpen) {
  const PlayableRow row = GetParam();
  Playground scene;
  scene.Build();
  scene.world.Step(kStep);
  // Set after the first step, because Start turns draggable on and would overwrite an earlier
  // value.
  scene.values->draggable = row.draggable;
  scene.values->spining = row.spining;
  RunFor(scene.world, 25);
  EXPECT_EQ(scene.ads->requests.size(), row.requests);
  // While neither flag is set the idle count is not reset at 20, so after 25 s it stands near 25.
  if (row.requests == 0) {
    EXPECT_GT(scene.values->inactiveTimer, 24) << "keeps growing past 20";
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, GameValuesInactivityPlayable,
                         ::testing::Values(PlayableRow{false, false, 0}, PlayableRow{true, false, 1},
                                           PlayableRow{false, true, 1}, PlayableRow{true, true, 1}));

TEST(GameValuesInactivity, HiddenHudsSkipTheRequestButRestartTheIdleCount) {
  Playground scene;
  engine::GameObject& battleHud = scene.world.CreateObject("BattleUI");
  // Both HUDs are hidden here, the battle one now and the scene's own after Build.
  battleHud.SetActive(false);
  scene.Build([&](GameValues& values) { values.battleUI = &battleHud; });
  scene.hud->SetActive(false);
  RunFor(scene.world, 20.1f);
  EXPECT_TRUE(scene.ads->requests.empty());
  EXPECT_LT(scene.values->inactiveTimer, 0.2f);

  battleHud.SetActive(true);  // either HUD will do
  // The count restarted at about 20 s, so it takes another full 20 s, not just a visible HUD, to
  // get a request.
  RunFor(scene.world, 19.8f);
  EXPECT_TRUE(scene.ads->requests.empty());
  RunFor(scene.world, 0.3f);
  EXPECT_EQ(scene.ads->requests.size(), 1u);
}

TEST(GameValuesInactivity, WithoutAnAdBridgeTheSpacingStillRestarts) {
  Playground scene;
  scene.Build();
  // Removes the ad bridge, so there is nothing to receive a request; interDelay must still drop to
  // zero when the idle limit is reached.
  scene.world.Destroy(scene.ads->gameObject());
  RunFor(scene.world, 20.1f);
  EXPECT_LT(scene.values->interDelay, 0.2f);
}

// --- the one spacing of interstitials ----------------------------------------------

// Every interstitial of the merge game goes through RequestPacedInterstitial; its
// callers' tests only check that they call it.
struct PacedInterstitialRow {
  float interDelay;
  bool bridge;
  bool asks;        // the return value
  size_t requests;  // what reached the ad bridge
  float interDelayAfter;
};

class GameValuesPacedInterstitial : public ::testing::TestWithParam<PacedInterstitialRow> {};

TEST_P(GameValuesPacedInterstitial, AsksOnlyThirtySecondsAfterTheLastAndRestartsTheCount) {
  const PacedInterstitialRow& row = GetParam();
  Playground scene;
  scene.Build();
  scene.world.Step(kStep);
  if (!row.bridge) {
    scene.world.Destroy(scene.ads->gameObject());
    scene.world.Step(kStep);
  }
  // Null in the rows whose bridge was destroyed, so the recorder is not touched after its object
  // is gone.
  core_test::RecordingInterstitials* ads = row.bridge ? scene.ads : nullptr;
  // Set after the last step, so that no frame time is added to the value under test.
  scene.values->interDelay = row.interDelay;
  EXPECT_EQ(scene.values->RequestPacedInterstitial(), row.asks);
  EXPECT_FLOAT_EQ(scene.values->interDelay, row.interDelayAfter);
  if (ads) {
    ASSERT_EQ(ads->requests.size(), row.requests);
    if (row.requests > 0) {
      EXPECT_EQ(ads->requests.front(), 0) << "at once, without a delay";
    }
  }
}

// The limit is inclusive: 30 asks and 29.9 does not. A refused call leaves the count as it was, so
// asking too early does not push the next chance back.
INSTANTIATE_TEST_SUITE_P(
    Spacing, GameValuesPacedInterstitial,
    ::testing::Values(PacedInterstitialRow{0, true, false, 0, 0}, PacedInterstitialRow{29.9f, true, false, 0, 29.9f},
                      PacedInterstitialRow{30, true, true, 1, 0}, PacedInterstitialRow{75.5f, true, true, 1, 0},
                      // Without a bridge the count still restarts: the chance was spent.
                      PacedInterstitialRow{30, false, true, 0, 0}, PacedInterstitialRow{12, false, false, 0, 12}));

// --- clocks and the gold tick ----------------------------------------------------

TEST(GameValuesClocks, TimeScaleZeroFreezesEveryClockAndTheGoldTick) {
  Playground scene;
  scene.Build();
  scene.AddMonster(10, {0, 0, 0});
  // Leaves the gold tick a quarter of the way through its 2 s, so the later run can show that this
  // part was kept.
  RunFor(scene.world, 0.5f);
  // Set after the run, so it is still exactly 50 if the clock really stands still.
  scene.values->freespinTimer = 50;
  scene.world.clock().SetTimeScale(0);
  struct Clocks {
    float playTime, interDelay, inactiveTimer, timeToMiniGame;
  };
  const Clocks before{scene.values->playTime, scene.values->interDelay, scene.values->inactiveTimer,
                      scene.values->timeToMiniGame};

  // Long enough in real time for an idle interstitial and many gold ticks, had those not followed
  // the game clock.
  RunFor(scene.world, 30);
  EXPECT_EQ(scene.values->playTime, before.playTime);
  EXPECT_EQ(scene.values->interDelay, before.interDelay);
  EXPECT_EQ(scene.values->inactiveTimer, before.inactiveTimer);
  EXPECT_EQ(scene.values->timeToMiniGame, before.timeToMiniGame);
  EXPECT_EQ(scene.values->freespinTimer, 50);
  EXPECT_EQ(scene.values->gold, 0);
  EXPECT_EQ(scene.trashbin->childCount(), 0);
  EXPECT_TRUE(scene.ads->requests.empty());

  scene.world.clock().SetTimeScale(1);
  // 0.5 s before the stop plus 1.6 s now passes the 2 s tick once, paying 2 × 10 = 20.
  RunFor(scene.world, 1.6f);  // 2.1 s of game time in all
  EXPECT_EQ(scene.values->gold, 20) << "the tick resumes where it stood";
}

TEST(GameValuesClocks, ClocksAdvanceByTheScaledFrameTime) {
  Playground scene;
  scene.Build([](GameValues& values) { values.freespinTimer = 0.5f; });
  scene.world.Step(kStep);
  scene.world.clock().SetTimeScale(0.2f);
  const float before = scene.values->playTime;
  scene.world.Step(kStep);
  EXPECT_FLOAT_EQ(scene.values->playTime - before, kStep * 0.2f);
  // Three real seconds at scale 0.2 are 0.6 s of game time, enough to use up the 0.5 s cooldown
  // and try to go below zero.
  RunFor(scene.world, 3);
  EXPECT_EQ(scene.values->freespinTimer, 0) << "clamped, never negative";
}

TEST(GameValuesGoldTick, EveryActiveMonsterPaysTwiceItsIncomeToGoldAndExperience) {
  Playground scene;
  scene.Build([](GameValues& values) {
    values.gold = 1000;
    values.currentEXP = 10;
  });
  scene.AddMonster(7.5, {1, 0, 2});
  scene.AddMonster(120, {-3, 0.5f, 4});
  // This inactive monster and the decoration below each carry a huge income, so counting either by
  // mistake would be obvious in the totals.
  scene.AddMonster(1e6, {0, 0, 0}).SetActive(false);
  scene.world.CreateObject("Decoration").AddComponent<core_test::FixedIncome>().income = 1e6;

  RunFor(scene.world, 1.9f);
  EXPECT_EQ(scene.values->gold, 1000);
  EXPECT_EQ(scene.trashbin->childCount(), 0);

  // Crosses the 2 s tick: 7.5 pays 15 and 120 pays 240, added in full to both gold and experience.
  RunFor(scene.world, 0.2f);
  EXPECT_EQ(scene.values->gold, 1000 + 15 + 240);
  EXPECT_EQ(scene.values->currentEXP, 10 + 15 + 240);
  // Each paying monster leaves one text label under the trashbin object, in the order the monsters
  // were added.
  ASSERT_EQ(scene.trashbin->childCount(), 2);
  const engine::GameObject& first = *scene.trashbin->GetChild(0);
  const engine::GameObject& second = *scene.trashbin->GetChild(1);
  EXPECT_EQ(first.GetComponent<engine::TextMesh>()->text, "+15");
  EXPECT_EQ(second.GetComponent<engine::TextMesh>()->text, "+240");
  // The label appears one unit above its monster, with x and z unchanged.
  EXPECT_EQ(first.transform().position(), (engine::Vector3{1, 1, 2}));
  EXPECT_EQ(second.transform().position(), (engine::Vector3{-3, 1.5f, 4}));

  RunFor(scene.world, 2);
  EXPECT_EQ(scene.values->gold, 1000 + 2 * 255);
  EXPECT_EQ(scene.trashbin->childCount(), 4);
}

TEST(GameValuesGoldTick, EmptyFieldPaysNothingButTheTickKeepsRunning) {
  Playground scene;
  scene.Build();
  // Ticks at 2 s and 4 s pass with nobody to pay; the timer keeps its rhythm, so the monster added
  // next is paid at 6 s, not 2 s after its arrival.
  RunFor(scene.world, 4.1f);
  EXPECT_EQ(scene.values->gold, 0);
  EXPECT_EQ(scene.trashbin->childCount(), 0);

  scene.AddMonster(50, {0, 0, 0});
  RunFor(scene.world, 2);  // the tick at 6 s
  EXPECT_EQ(scene.values->gold, 100);
  EXPECT_EQ(scene.values->currentEXP, 100);
}

// --- saves on the application's life cycle --------------------------------------

enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Quit };

struct LifeCycleRow {
  AppEvent event;
  bool saves;
  const char* line;  // the extra log line, if any
};

class GameValuesLifeCycle : public ::testing::TestWithParam<LifeCycleRow> {};

TEST_P(GameValuesLifeCycle, SavesOnPauseFocusLossAndQuitOnly) {
  const LifeCycleRow row = GetParam();
  Playground scene;
  scene.Build();
  // Gives play time a value to save, while staying well short of the 30 s autosave that would
  // write the same keys.
  RunFor(scene.world, 1);
  scene.values->gold = 321;
  // Drops the lines logged while the scene was built, so the comparison below covers only what the
  // event itself logs.
  scene.world.log().Clear();

  switch (row.event) {
    case AppEvent::Pause:
      scene.world.ApplicationPause(true);
      break;
    case AppEvent::Resume:
      scene.world.ApplicationPause(false);
      break;
    case AppEvent::FocusLost:
      scene.world.ApplicationFocus(false);
      break;
    case AppEvent::FocusGained:
      scene.world.ApplicationFocus(true);
      break;
    case AppEvent::Quit:
      scene.world.DeliverQuit();
      break;
  }

  const engine::Settings& settings = scene.world.settings();
  // Nothing was stored before the event, so the mere presence of the keys shows whether it saved.
  EXPECT_EQ(settings.HasKey("gameData"), row.saves);
  EXPECT_EQ(settings.HasKey("PlayTime"), row.saves);
  std::vector<std::string> expectedLines;
  if (row.saves) {
    expectedLines.push_back("Game saved");
    GameData stored;
    ASSERT_TRUE(engine::FromJson(settings.GetString("gameData"), stored));
    EXPECT_EQ(stored.gold, 321);
    EXPECT_EQ(settings.GetFloat("PlayTime"), scene.values->playTime);
  }
  // The save line comes first: for a pause the log must read "Game saved", then "Pause".
  if (row.line) expectedLines.push_back(row.line);
  EXPECT_EQ(std::vector<std::string>(scene.world.log().Lines().begin(), scene.world.log().Lines().end()),
            expectedLines);
}

INSTANTIATE_TEST_SUITE_P(Events, GameValuesLifeCycle,
                         ::testing::Values(LifeCycleRow{AppEvent::Pause, true, "Pause"},
                                           LifeCycleRow{AppEvent::Resume, false, nullptr},
                                           LifeCycleRow{AppEvent::FocusLost, true, nullptr},
                                           LifeCycleRow{AppEvent::FocusGained, false, nullptr},
                                           LifeCycleRow{AppEvent::Quit, true, "Quit"}));

TEST(GameValuesLifeCycleSave, SavesTheFieldAndCollectionOfItsOwnObject) {
  Playground scene;
  scene.Build();
  scene.world.Step(kStep);
  // One occupied position, 4, holding a level 3 monster; in the record it becomes a 3 at index 4
  // among sixteen entries, with 0 everywhere else.
  scene.field->occupiedPositions = {4};
  scene.field->levels = {{4, 3}};
  scene.collection->highestMonsterLevel = 3;
  scene.boosts->mergeTimer = 8;
  scene.world.ApplicationPause(true);

  GameData stored;
  ASSERT_TRUE(engine::FromJson(scene.world.settings().GetString("gameData"), stored));
  EXPECT_EQ(stored.monstersOnField, (std::vector<int>{0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(stored.highestMonsterLevel, 3);
  EXPECT_EQ(stored.mergeTimer, 8);
}

// --- autosave ----------------------------------------------------------------------

int CountLogged(engine::World& world, const std::string& line) {
  // Counts whole lines equal to the text; lines that merely contain it are not counted.
  const auto& lines = world.log().Lines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(GameValuesAutosave, SavesEveryThirtyRealSecondsWhenSomethingChanged) {
  // Declared before the scene, so the folder is removed only after the world that writes into it
  // is gone.
  TempFolder folder;
  Playground scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  scene.Build();
  RunFor(scene.world, 29.9f);
  // Waits for background writes before counting, so a save made too early would be seen here and
  // not missed.
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 0);
  RunFor(scene.world, 0.2f);
  // Written in the background: its line comes once the write's outcome is known.
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 1);
  // A second world attached to the same file sees only what reached the disk, not the first
  // world's settings in memory.
  engine::World reader;
  reader.log().SetEcho(false);
  reader.settings().AttachFile(folder / "settings.json", reader.log());
  EXPECT_NEAR(reader.settings().GetFloat("PlayTime"), 30, 0.1f) << "on disk, not only in memory";

  // An ad stops the game clock: the real-time autosave still comes, and writes what
  // moved in the frames since the last one; after that nothing moves, so nothing is
  // written.
  scene.world.clock().SetTimeScale(0);
  RunFor(scene.world, 30);
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 2);
  // The clock stood still for this whole interval, so nothing differs from the last save and the
  // count stays at 2.
  RunFor(scene.world, 30);
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 2);
  scene.world.clock().SetTimeScale(1);
  // Play time moves again, which is change enough for the next autosave to write.
  RunFor(scene.world, 30);
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 3);
}

struct AutosaveIntervalRow {
  float stored;
  // The interval that should take effect, whether it was taken from the setting or is the
  // fallback.
  float used;
  bool logged;
};

class GameValuesAutosaveInterval : public ::testing::TestWithParam<AutosaveIntervalRow> {};

TEST_P(GameValuesAutosaveInterval, ComesFromTheStoredSetting) {
  const AutosaveIntervalRow row = GetParam();
  TempFolder folder;
  Playground scene;
  scene.world.settings().AttachFile(folder / "settings.json", scene.world.log());
  scene.world.settings().SetFloat(GameValues::kAutosaveSecondsKey, row.stored);
  scene.Build();
  // The two runs bracket the interval by 0.1 s on each side: no save just before it, exactly one
  // just after.
  RunFor(scene.world, row.used - 0.1f);
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 0);
  RunFor(scene.world, 0.2f);
  scene.world.settings().Flush();
  EXPECT_EQ(CountLogged(scene.world, "Game saved"), 1);
  const auto& lines = scene.world.log().Lines();
  EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.starts_with("Setting autosaveSeconds"); }),
            row.logged);
}

// Positive values are used as stored. Zero, negative and NaN fall back to 30 s and log a line
// about the setting. NaN needs its own row because every ordered comparison with it is false, so a
// plain test for "not above zero" written as <= 0 would let it through.
INSTANTIATE_TEST_SUITE_P(Seconds, GameValuesAutosaveInterval,
                         ::testing::Values(AutosaveIntervalRow{10, 10, false}, AutosaveIntervalRow{45, 45, false},
                                           AutosaveIntervalRow{0, 30, true}, AutosaveIntervalRow{-5, 30, true},
                                           AutosaveIntervalRow{NAN, 30, true}));

}  // namespace
