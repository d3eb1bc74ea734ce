#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/new_reward.h"
#include "game/progression/video_reward.h"

// The HUD's experience bar. While it fills it shows the percentage and cannot be
// pressed; once full it reads "Level Up!", pulses, and opens the level-up popup.
//
// By child index: 0 the fill image, 1 the label. The button and the pulsing animator
// are on the same object.
class LevelUpButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> levelUpCanvas;  // its child 0 is the popup; set in the scene
  engine::Ref<engine::Image> expbarImage;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Animator> animator;

  void OnCLick();

  void Start() override;
  void Update() override;

 private:
  bool Full() const;
  void StopPulse();
};

// A collect button of the level-up popup: the plain reward, or (`bonus`) three times the
// reward for a rewarded video. One full bar gives exactly one level and one reward: the
// level rises and the experience empties only when a collect is paid, so a video closed
// before its reward changes nothing and the popup stays open for another try.
class GetCoinButton : public VideoRewardButton {
 public:
  bool bonus = false;                             // set in the scene: the x3 video button
  engine::Ref<NewReward> newReward;               // pays the reward; set in the scene
  engine::Ref<engine::GameObject> levelUpCanvas;  // its child 0 is the popup; set in the scene

  void OnClick();
  // Pays the video's reward: triple on success, plain after a failed video.
  void DelayReward(bool success) override;

  void Start() override;

 private:
  // Completes the level once; false when the bar is no longer full (already collected).
  bool Collect(double multiplier);
  void RequestInterstitialAfterPlainCollect();
  void HidePopup();
};

// A popup label with the player level: the next level, or the current one (`current`).
class ShowLevelText : public engine::Component {
 public:
  bool current = false;  // set in the scene
  engine::Ref<engine::Text> text;

  void Awake() override;
  void Update() override;
};
