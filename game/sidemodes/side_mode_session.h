#pragma once
// Runs one side mode's scene: the start panel (name, level, how to play), the level
// in play with its HUD and pause control, the win and lose panels (retry, next level,
// back to the hub), the statistics and the reward link when a level ends, the music
// loop and the result sounds.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/sidemodes/side_mode_game.h"
#include "game/sidemodes/side_mode_keys.h"
#include "game/sidemodes/side_mode_record.h"

class SideModeSession : public engine::Component {
 public:
  enum class Phase { Ready, Playing, Paused, Won, Lost };
  static constexpr int kHubScene = 2;
  static constexpr int kPlaygroundScene = 1;

  // Set in the scene.
  SideModeKeys keys;
  float rewardShare = 0;  // of the merge game's level reward, paid on a first win
  engine::Ref<SideModeGame> game;
  engine::Ref<engine::GameObject> startPanel, pausePanel, winPanel, losePanel;
  engine::Ref<engine::Text> startLevelText, hudLevelText, hudStatusText, winText, loseText;
  engine::Ref<engine::Button> winNextButton, loseNextButton;
  engine::Ref<engine::AudioSource> music, winSound, loseSound;

  void Start() override;
  void Update() override;

  // The panels' buttons.
  void Play();
  void Pause();
  void Resume();
  void Retry();
  void NextLevel();
  void BackToHub();

  Phase phase() const { return phase_; }
  int level() const { return level_; }
  const LevelEndReport& lastReport() const { return report_; }
  static const char* PhaseName(Phase phase);

 private:
  void ShowOnly(engine::GameObject* panel);
  void Begin(int level);
  void Finish(const LevelOutcome& outcome);
  std::string RewardLine() const;

  Phase phase_ = Phase::Ready;
  int level_ = 1;
  LevelEndReport report_;
};
