#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"
#include "game/core/notation.h"
#include "game/progression/upgrade_effects.h"
#include "game/progression/video_reward.h"

// One of the three upgrade buttons of the playground HUD. A level is bought with gold
// while the player has more gold than its price; otherwise the button stays locked for
// `disableTime` seconds after the last click and then offers the level for a rewarded
// video. At the cap the price reads "Max" and the button no longer responds.
//
// By child index: 0 the price label, 1 the level label, 2 the arrow shown while the
// level is affordable, 3 the video icon, whose child 1 repeats the price smaller: the
// icon takes the price's place, and the player still sees what the video saves. The
// button itself is on the same object.
class UpgradeButton : public VideoRewardButton {
 public:
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> info;
  UpgradeEffects effects;  // the flash, its camera and the particles; set in the scene
  float disableTime = 0;   // set in the scene; at least 0
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> ads;
  engine::Ref<engine::Text> adsPrice;  // optional
  float adsTimer = 0;                  // seconds since the last click, counted while not affordable
  engine::Ref<engine::Button> button;

  void OnClick();
  // The level a video paid for; nothing when the video failed.
  void DelayReward(bool success) override;

  void Start() override;
  void Update() override;

 protected:
  // What sets one upgrade apart from the others.
  struct Track {
    int GameValues::*level;
    double GameValues::*nextPrice;
    const char* infoPrefix;      // "Speed Lvl: "
    const char* analyticsName;   // "SpeedUpgrade"
    const char* developmentKey;  // buys or asks for a video without the pointer
  };
  explicit UpgradeButton(const Track& track) : track_(track) {}

  // The level that reads "Max" and that gold cannot pass.
  virtual int Cap() const = 0;
  // After a level was gained, by gold or by video.
  virtual void OnUpgraded() {}

 private:
  void ShowLook(bool interactable, bool showPrice, bool showAds, bool showArrow);
  void Upgrade(GameValues& values, bool byVideo);
  // Writes the two labels when the level or the price changed since the last time.
  void ShowLabels(int level, double nextPrice);

  Track track_;
  int shownLevel_ = -1;
  double shownPrice_ = -1;
  Notation shownNotation_ = Notation::Letters;
};

// Spawn speed: the spawner's interval shrinks with `speedLevel`.
class SpeedUpgrade : public UpgradeButton {
 public:
  static constexpr int kMaxLevel = SavedValues::kTopSpeedLevel;
  SpeedUpgrade();

 protected:
  int Cap() const override { return kMaxLevel; }
};

// Spawn level: new monsters appear at `monsterLevel`, up to the top of the ladder.
class MonsterUpgrade : public UpgradeButton {
 public:
  MonsterUpgrade();
  std::shared_ptr<const engine::AudioClip> mergeSucess;  // played on a monster of the field

 protected:
  int Cap() const override;
  void OnUpgraded() override;
};

// Income: every monster's pay grows with `incomeLevel`.
class IncomeUpgrade : public UpgradeButton {
 public:
  static constexpr int kMaxLevel = SavedValues::kTopIncomeLevel;
  IncomeUpgrade();

 protected:
  int Cap() const override { return kMaxLevel; }
};
