#include "game/core/game_values.h"

#include <algorithm>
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
#include "game/core/save_system.h"
#include "game/playground/playground_names.h"

namespace {

constexpr float kGoldTickSeconds = 2;
// Idle time is only counted once this long has passed since the last interstitial.
constexpr float kIdleCountingDelay = 16;
constexpr float kIdleSecondsForInterstitial = 20;
// Shorter autosave intervals would write the disk for little gain.
constexpr float kMinAutosaveSeconds = 1;

bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

}  // namespace

void GameValues::SetPrice() {
  nextSpeedPrice = FloatPowerTimes(2, static_cast<float>(speedLevel - 1), 30000);
  nextMonsterPrice = FloatPowerTimes(3.6f, static_cast<float>(monsterLevel - 1), 25000);
  nextIncomePrice = FloatPowerTimes(3, static_cast<float>(incomeLevel - 1), 55000);
}

void GameValues::SetExpAndReward() {
  nextEXP = FloatPowerTimes(5, static_cast<float>(level - 1), 500);
  // The factor is the float 0.3 widened; the product itself is a double product.
  reward = nextEXP * static_cast<double>(0.3f);
}

std::string GameValues::FormatNumber(double number) {
  if (const Notation notation = CurrentNotation(); notation != Notation::Letters) {
    return FormatInNotation(number, notation, engine::Locale::Current());
  }
  return FormatLargeNumber(number, engine::Locale::Current());
}

void GameValues::PlaySound(engine::AudioSource* source,
                           std::shared_ptr<const engine::AudioClip> clip) const {
  if (!soundOn || !source) return;
  if (clip) source->SetClip(std::move(clip));
  source->Play();
}

void GameValues::StorePlayTimeAndSave() { StorePlayTimeAnd(SaveSystem::SaveGame); }

void GameValues::StorePlayTimeAnd(SaveFunction save) {
  world().settings().SetFloat(kPlayTimeKey, playTime);
  save(*this, gameObject().GetComponent<CollectionStore>(), gameObject().GetComponent<FieldStore>());
}

void GameValues::ReadAutosaveInterval() {
  const float stored = world().settings().GetFloat(kAutosaveSecondsKey, kDefaultAutosaveSeconds);
  autosaveSeconds = stored;
  if (!(stored >= kMinAutosaveSeconds)) {  // NaN too
    autosaveSeconds = kDefaultAutosaveSeconds;
    world().log().Write(std::string("Setting ") + kAutosaveSecondsKey + " = " +
                        std::to_string(stored) + " is below 1 second; autosaving every " +
                        std::to_string(static_cast<int>(kDefaultAutosaveSeconds)) + " s");
  }
  nextAutosaveTime = world().clock().unscaledTime() + autosaveSeconds;
}

void GameValues::Autosave() {
  const double now = world().clock().unscaledTime();
  if (now < nextAutosaveTime) return;
  nextAutosaveTime = now + autosaveSeconds;
  StorePlayTimeAnd(SaveSystem::SaveGameIfChanged);
}

void GameValues::Awake() {
  available = true;
  currentBattle = 1;
  timeToMiniGame = kMiniGameCountdown;
  freespinTimer = 0;
  lastLogin = LoginTimeNow();

  gameData = SaveSystem::LoadGame(world());
  if (!gameData) {
    available = false;
    return;
  }
  // The field, the collection and the boost timers follow on the first frame, once the
  // components that hold them have started.
  const GameData& saved = *gameData;
  static_cast<SavedValues&>(*this) = saved;
  playTime = world().settings().GetFloat(kPlayTimeKey, 0);
  // A bad stored value must not lock a feature for longer than its full cooldown. The
  // free spin's may go negative; the first frame tick clamps it.
  freespinTimer = std::min(saved.freespinTimer - static_cast<float>(SecondsSinceLogin(saved.lastLogin)),
                           kFreeSpinCooldown);
  timeToMiniGame = std::min(saved.timeToMiniGame, kMiniGameCountdown);
}

void GameValues::Start() {
  values = this;
  StartCoroutine(IncreaseGold());
  SetPrice();
  SetExpAndReward();
  if (BannerLoader* banner = FindInstance<BannerLoader>(world())) banner->LoadAd();
  draggable = true;
  trashbin = world().Find(playground_names::kTrashbin);

  const engine::Settings& settings = world().settings();
  soundOn = settings.GetFloat("sound_volume", 1) > 0;
  if (bgm) bgm->SetEnabled(settings.GetFloat("music_volume", 1) > 0);

  world().clock().SetTimeScale(1);
  // So that the first interstitial may be requested at once.
  interDelay = kMinSecondsBetweenInterstitials;
  ReadAutosaveInterval();
}

void GameValues::Update() {
  const float dt = world().clock().deltaTime();
  playTime += dt;
  if (interDelay >= kIdleCountingDelay) inactiveTimer += dt;
  interDelay += dt;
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
  if (inactiveTimer < kIdleSecondsForInterstitial || !(draggable || spining)) return;
  if (Shown(playgroundUI) || Shown(battleUI)) RequestPacedInterstitial();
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

void GameValues::StartNewGame() {
  if (auto* collections = gameObject().GetComponent<CollectionStore>()) {
    collections->LoadCollection(1);
  }
  if (auto* spawner = gameObject().GetComponent<FieldStore>()) spawner->FirstPlay();
}

engine::Routine GameValues::IncreaseGold() {
  while (true) {
    co_await engine::WaitForSeconds{kGoldTickSeconds};
    double paid = 0;
    for (engine::GameObject* monster :
         world().FindGameObjectsWithTag(playground_names::kMonsterTag)) {
      const auto* source = monster->GetComponent<IncomeSource>();
      if (!source) continue;
      const double amount = source->income * 2;
      const engine::Vector3 above = monster->transform().position() + engine::Vector3::up();
      if (IncomePopUp* popup = IncomePopUp::Create(above, amount)) {
        popup->gameObject().SetParent(trashbin.get());
      }
      paid += amount;
    }
    gold += paid;
    currentEXP += paid;
  }
}

void GameValues::OnApplicationPause(bool paused) {
  if (!paused) return;
  StorePlayTimeAndSave();
  world().log().Write("Pause");
}

void GameValues::OnApplicationFocus(bool focused) {
  if (focused) return;
  StorePlayTimeAndSave();
}

void GameValues::OnApplicationQuit() {
  StorePlayTimeAndSave();
  world().log().Write("Quit");
}
