/*
 * Carries the progress record from loading to saving. Awake copies the saved values in, Start
 * derives prices and targets from the resulting levels and launches the gold coroutine, and the
 * first Update either hands the field, collection and boost timers to their owners or sets up a
 * new game. Update also advances the clocks, paces idle interstitials and autosaves. Timed saves
 * and those on pause, focus loss or quit meet in StorePlayTimeAnd.
 */
#include "game/core/game_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "game/core/ad_requests.h"
#include "game/core/boost_timers.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/float_formula.h"
#include "game/core/income_popup.h"
#include "game/core/income_source.h"
#include "game/core/instance_lookup.h"
#include "game/core/login_time.h"
#include "game/core/notation.h"
#include "game/core/number_format.h"
#include "game/core/playground_names.h"
#include "game/core/save_system.h"
#include "game/core/stored_number.h"
#include "game/core/volume_keys.h"

namespace {

constexpr float kGoldTickSeconds = 2;
// Idle time is only counted once this long has passed since the last interstitial.
constexpr float kIdleCountingDelay = 16;
constexpr float kIdleSecondsForInterstitial = 20;
// Shorter autosave intervals would write the disk for little gain.
constexpr float kMinAutosaveSeconds = 1;

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// level − 1 as the formulas' float exponent, for any int level.
float StepsAbove1(int level) { return static_cast<float>(static_cast<std::int64_t>(level) - 1); }

// Five times more per level: 500 at level 1, 2500 at level 2, 12500 at level 3. TopPlayerLevel
// relies on this turning infinite at some level, since that ends its loop.
double ExperienceTarget(int level) { return FloatPowerTimes(5, StepsAbove1(level), 500); }

}  // namespace

// At level 1 a price is just the last factor. Speed level 3 costs 2^2 * 30000 = 120000, income
// level 3 costs 3^2 * 55000 = 495000. The prices go stale if a level changes without another call.
void GameValues::SetPrice() {
  nextSpeedPrice = FloatPowerTimes(2, StepsAbove1(speedLevel), 30000);
  nextMonsterPrice = FloatPowerTimes(3.6f, StepsAbove1(monsterLevel), 25000);
  nextIncomePrice = FloatPowerTimes(3, StepsAbove1(incomeLevel), 55000);
}

int GameValues::TopPlayerLevel() {
  // Worked out once, on the first call. Level 52 still has a finite target of about 2.2e38, while
  // level 53 passes the float limit of about 3.4e38, so the result is 53.
  static const int top = [] {
    int level = 1;
    while (std::isfinite(ExperienceTarget(level))) ++level;
    return level;
  }();
  return top;
}

void GameValues::SetExpAndReward() {
  nextEXP = ExperienceTarget(level);
  // The factor is the float 0.3 widened; the product itself is a double product.
  reward = nextEXP * static_cast<double>(0.3f);
}

std::string GameValues::FormatNumber(double number) {
  if (const Notation notation = CurrentNotation(); notation != Notation::Letters) {
    return FormatInNotation(number, notation, engine::Locale::Current());
  }
  return FormatLargeNumber(number, engine::Locale::Current());
}

void GameValues::PlaySound(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip) const {
  // With sound off the clip is not assigned either, so the source keeps the one it had.
  if (!soundOn || !source) return;
  if (clip) source->SetClip(std::move(clip));
  source->Play();
}

void GameValues::StorePlayTimeAndSave() {
  StorePlayTimeAndSave(gameObject().GetComponent<CollectionStore>(), gameObject().GetComponent<FieldStore>());
}

void GameValues::StorePlayTimeAndSave(const CollectionStore* collections, const FieldStore* spawner) {
  StorePlayTimeAnd(SaveSystem::SaveGame, collections, spawner);
}

void GameValues::StorePlayTimeAnd(SaveFunction save, const CollectionStore* collections, const FieldStore* spawner) {
  // The play time has its own settings key because the save record has no field for it.
  world().settings().SetFloat(kPlayTimeKey, playTime);
  save(*this, collections, spawner);
}

void GameValues::ReadAutosaveInterval() {
  const float stored = world().settings().GetFloat(kAutosaveSecondsKey, kDefaultAutosaveSeconds);
  autosaveSeconds = stored;
  if (!(stored >= kMinAutosaveSeconds)) {  // NaN too
    autosaveSeconds = kDefaultAutosaveSeconds;
    world().log().Write(std::string("Setting ") + kAutosaveSecondsKey + " = " + std::to_string(stored) +
                        " is below 1 second; autosaving every " +
                        std::to_string(static_cast<int>(kDefaultAutosaveSeconds)) + " s");
  }
  nextAutosaveTime = world().clock().unscaledTime() + autosaveSeconds;
}

void GameValues::Autosave() {
  const double now = world().clock().unscaledTime();
  if (now < nextAutosaveTime) return;
  // Counted from now, not from the missed deadline, so a long stall leads to one save and not a
  // burst of them.
  nextAutosaveTime = now + autosaveSeconds;
  StorePlayTimeAnd(SaveSystem::SaveGameIfChanged, gameObject().GetComponent<CollectionStore>(),
                   gameObject().GetComponent<FieldStore>());
}

void GameValues::Awake() {
  available = true;
  // Values for a new game; a saved record, if there is one, overwrites these fields further down.
  currentBattle = 1;
  timeToMiniGame = kMiniGameCountdown;
  freespinTimer = 0;
  lastLogin = LoginTimeNow();

  const auto* collections = gameObject().GetComponent<CollectionStore>();
  gameData = SaveSystem::LoadGame(world(), collections ? collections->TopMonsterLevel() : 0);
  // The scene's start values stay in place, and the cleared flag sends the first Update to
  // StartNewGame.
  if (!gameData) {
    available = false;
    return;
  }
  // The field, the collection and the boost timers follow on the first frame, once the
  // components that hold them have started.
  const GameData& saved = *gameData;
  // Copies only the part both types share. What GameData adds, such as monstersOnField and the
  // boost timers, waits in gameData for RestoreSavedGame.
  static_cast<SavedValues&>(*this) = saved;
  playTime = ReadStoredFloat(world(), kPlayTimeKey, {0, std::numeric_limits<float>::max()});
  // The record's timers are held to their full length on reading; a lastLogin in the
  // future could still lengthen the free spin's. It may go negative; the first frame
  // tick clamps it.
  freespinTimer =
      std::min(saved.freespinTimer - static_cast<float>(SecondsSinceLogin(saved.lastLogin)), kFreeSpinCooldown);
}

void GameValues::Start() {
  values = this;
  StartCoroutine(IncreaseGold());
  // A restored record brings its own prices, target and reward, but these two calls replace them
  // with values computed from the levels. They must therefore run after Awake has filled the
  // levels in.
  SetPrice();
  SetExpAndReward();
  if (BannerLoader* banner = FindInstance<BannerLoader>(world())) banner->LoadAd();
  draggable = true;
  trashbin = world().Find(playground_names::kTrashbin);

  // The stored volume decides here, replacing the soundOn value that came with the saved record.
  soundOn = ReadVolume(world(), kSoundVolumeKey) > 0;
  if (bgm) bgm->SetEnabled(ReadVolume(world(), kMusicVolumeKey) > 0);

  world().clock().SetTimeScale(1);
  // So that the first interstitial may be requested at once.
  interDelay = kMinSecondsBetweenInterstitials;
  ReadAutosaveInterval();
}

void GameValues::Update() {
  const float dt = world().clock().deltaTime();
  playTime += dt;
  // Once a request has set interDelay to 0, idle time starts adding up 16 s later. An idle count
  // starting from zero thus reaches its 20 s about 36 s after that request, beyond the 30 s
  // spacing.
  if (interDelay >= kIdleCountingDelay) inactiveTimer += dt;
  interDelay += dt;
  // A timer saved at 200 s and restored 260 s later arrives as -60 and becomes 0 here.
  freespinTimer = std::max(0.0f, freespinTimer - dt);
  RequestIdleInterstitial();
  if (world().input().GetMouseButton(0)) inactiveTimer = 0;

  if (!loaded) {
    loaded = true;
    if (available) {
      RestoreSavedGame();
    } else {
      StartNewGame();
      return;  // a new game's mini-game countdown starts on the next frame
    }
  }
  if (timeToMiniGame > 0) timeToMiniGame -= dt;
  Autosave();
}

void GameValues::RequestIdleInterstitial() {
  // While neither flag is set the idle count keeps growing, so the request can follow as soon as
  // one of them is.
  if (inactiveTimer < kIdleSecondsForInterstitial || !(draggable || spining)) return;
  if (Shown(playgroundUI) || Shown(battleUI)) RequestPacedInterstitial();
  // Also reset when no HUD was shown or the spacing refused the request, so the next attempt needs
  // another full 20 s of idling.
  inactiveTimer = 0;
}

bool GameValues::RequestPacedInterstitial() {
  if (interDelay < kMinSecondsBetweenInterstitials) return false;
  if (auto* ads = FindInstance<InterstitialRequester>(world())) ads->LoadAdNormal(0);
  interDelay = 0;
  return true;
}

void GameValues::RestoreSavedGame() {
  // Battle winnings still pending at the save become gold now.
  gold += newReward;
  // Cleared so that the next save does not carry the reward again and pay it twice.
  newReward = 0;
  if (auto* spawner = gameObject().GetComponent<FieldStore>()) {
    spawner->LoadMap(gameData->monstersOnField.value());
  }
  if (auto* collections = gameObject().GetComponent<CollectionStore>()) {
    collections->LoadCollection(gameData->highestMonsterLevel);
  }
  if (auto* boosts = FindInstance<BoostTimers>(world())) {
    boosts->speedTimer = gameData->speedTimer;
    boosts->mergeTimer = gameData->mergeTimer;
  }
}

// Gold, levels and the other progress values are left as the scene set them; only the collection
// and the field are filled here.
void GameValues::StartNewGame() {
  if (auto* collections = gameObject().GetComponent<CollectionStore>()) {
    collections->LoadCollection(1);
  }
  if (auto* spawner = gameObject().GetComponent<FieldStore>()) spawner->FirstPlay();
}

engine::Routine GameValues::IncreaseGold() {
  while (true) {
    // Waiting comes first, so the first payment falls one full tick after Start.
    co_await engine::WaitForSeconds{kGoldTickSeconds};
    double paid = 0;
    for (engine::GameObject* monster : world().FindGameObjectsWithTag(playground_names::kMonsterTag)) {
      const auto* source = monster->GetComponent<IncomeSource>();
      if (!source) continue;
      // The 2 matches kGoldTickSeconds, which makes income a per-second rate: 50 pays 100 per
      // tick. Change the two together.
      const double amount = source->income * 2;
      const engine::Vector3 above = monster->transform().position() + engine::Vector3::up();
      if (IncomePopUp* popup = IncomePopUp::Create(above, amount)) {
        popup->gameObject().SetParent(trashbin.get());
      }
      paid += amount;
    }
    // Gold and experience rise by the same sum: monsters paying 100 and 40 add 140 to both.
    gold += paid;
    currentEXP += paid;
  }
}

void GameValues::OnApplicationPause(bool paused) {
  if (!paused) return;
  StorePlayTimeAndSave();
  world().log().Write("Pause");
}

// Like pausing and quitting, this uses SaveGame, not the SaveGameIfChanged of the autosave, and
// acts only when focus is lost.
void GameValues::OnApplicationFocus(bool focused) {
  if (focused) return;
  StorePlayTimeAndSave();
}

void GameValues::OnApplicationQuit() {
  StorePlayTimeAndSave();
  world().log().Write("Quit");
}
