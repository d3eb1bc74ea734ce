#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/core/game_data.h"
#include "game/core/observer.h"
#include "game/core/saved_values.h"

// The central record of the merge game: gold, experience and level, the three upgrade
// levels and their prices, the level reward, the pending battle reward and the game's
// clocks. It restores the saved game, runs the two-second gold tick, asks for the
// inactivity interstitial and saves when the application pauses, loses focus or quits,
// and every autosaveSeconds of real time while the game runs.
// It lives on the playground's "GameManager" object, next to the spawner (FieldStore)
// and the collection (CollectionStore) it restores and saves.
//
// The start values of a new game are the scene's: the scene builder sets the public
// fields before the object wakes.
//
// The fields the save record carries (speedLevel, monsterLevel, incomeLevel, gold,
// nextEXP, currentEXP, level, reward, the three prices, currentBattle, soundOn,
// newReward, timeToMiniGame, freespinTimer, lastLogin) come with SavedValues.
class GameValues : public Subject, public SavedValues {
 public:
  // Its Start runs before the spawner's and the monsters', which read `values`.
  static constexpr int kExecutionOrder = -100;

  GameValues() { level = 1; }

  // The live instance, set in Start; empty before that and once it is destroyed.
  static inline engine::Ref<GameValues> values;
  engine::ObjectTemplate pfIncomePopUp;
  bool draggable = false;
  engine::Ref<engine::AudioSource> bgm;
  bool spining = false;
  float playTime = 0;
  float interDelay = 0;                      // seconds since the last interstitial request
  engine::Ref<engine::GameObject> trashbin;  // "Trashbin", parent of the income popups
  float inactiveTimer = 0;
  engine::ObjectTemplate allyHit;
  engine::ObjectTemplate enemyHit;
  std::optional<GameData> gameData;  // the record read on wake
  // The two HUDs; an inactivity interstitial needs one of them shown.
  engine::Ref<engine::GameObject> playgroundUI;
  engine::Ref<engine::GameObject> battleUI;

  // Prices of the next level of each upgrade, from the three upgrade levels.
  void SetPrice();
  // Experience target and level reward of the current level.
  void SetExpAndReward();
  // The first level whose experience target is past float range: no one levels up from it.
  static int TopPlayerLevel();
  // Every amount shown to the player goes through this, in the current notation.
  static std::string FormatNumber(double number);
  // Plays `clip` (the source's own clip when null) on `source`, only while sound is on.
  void PlaySound(engine::AudioSource* source, std::shared_ptr<const engine::AudioClip> clip = nullptr) const;
  // Stores "PlayTime" and saves the game with the collection and spawner of this object:
  // what every save point does.
  void StorePlayTimeAndSave();
  // The same with a given collection and spawner (a save point that holds its own).
  void StorePlayTimeAndSave(const CollectionStore* collections, const FieldStore* spawner);
  // The one spacing of interstitials: when at least kMinSecondsBetweenInterstitials have
  // passed since the last request, asks the ad bridge for one now and restarts the count.
  // Returns whether it asked.
  bool RequestPacedInterstitial();
  static constexpr float kMinSecondsBetweenInterstitials = 30;
  // Full lengths of the two cooldowns a save carries; a restored one is never longer.
  static constexpr float kFreeSpinCooldown = 300;
  static constexpr float kMiniGameCountdown = 600;

  // Stored setting: total seconds played.
  static constexpr const char* kPlayTimeKey = "PlayTime";
  // Stored setting: real seconds between autosaves while the game runs.
  static constexpr const char* kAutosaveSecondsKey = "autosaveSeconds";
  static constexpr float kDefaultAutosaveSeconds = 30;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine IncreaseGold();
  void RequestIdleInterstitial();
  void RestoreSavedGame();
  void StartNewGame();
  void ReadAutosaveInterval();
  void Autosave();
  using SaveFunction = bool (*)(const GameValues&, const CollectionStore*, const FieldStore*);
  void StorePlayTimeAnd(SaveFunction save, const CollectionStore* collections, const FieldStore* spawner);

  bool loaded = false;
  bool available = false;
  // Autosaves count real time, so a frozen game clock (an ad on screen) does not stop them.
  float autosaveSeconds = kDefaultAutosaveSeconds;
  double nextAutosaveTime = 0;  // unscaled clock time
};
