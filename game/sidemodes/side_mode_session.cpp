/*
 * Takes one side mode level from Ready through Playing to Won or Lost, with Paused reachable only
 * from Playing. Start picks the level and shows the start panel, and the button methods then move
 * the phase, switch the game's running state and swap panels together. Update polls the game's
 * outcome and hands it to Finish, which records the result before it fills the end panel. Every
 * later step relies on level_ and phase_ agreeing with what the game was last told.
 */
#include "game/sidemodes/side_mode_session.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/core/stored_number.h"
#include "game/sidemodes/side_mode_sound.h"

void SideModeSession::Start() {
  const int count = game ? game->levelCount() : 0;
  if (count == 0) {
    world().log().Write(std::string(keys.label) + ": no level to play");
    // Clearing the reference is what makes Play, Begin and NextLevel do nothing when there is no
    // level.
    game = nullptr;
  }
  // Levels completed are held to this mode's ladder, so the next one is on it.
  const int completed = game ? ReadStoredInt(world(), keys.levelNumber, {0, count}) : 0;
  // With 10 levels and 4 completed this gives 5; with all 10 completed, 11 is held to 10. The
  // inner max keeps the upper bound at 1 or more when count is 0, since clamp needs its bounds in
  // order.
  level_ = std::clamp(completed + 1, 1, std::max(count, 1));
  if (game) game->BeginLevel(level_);
  if (startLevelText) startLevelText->text = game ? "Level " + std::to_string(level_) : "No level to play";
  ShowOnly(startPanel.get());
  if (music) StartMusic(*music);
}

void SideModeSession::Update() {
  if (hudLevelText) hudLevelText->text = std::string(keys.label) + "  -  Level " + std::to_string(level_);
  if (hudStatusText && game) hudStatusText->text = game->StatusText();
  // Finish leaves Playing, so an outcome that stays set is recorded and rewarded once, not every
  // frame.
  if (phase_ == Phase::Playing && game && game->outcome()) Finish(*game->outcome());
}

void SideModeSession::Play() {
  if (phase_ != Phase::Ready || !game) return;
  phase_ = Phase::Playing;
  ShowOnly(nullptr);
  game->SetRunning(true);
}

void SideModeSession::Pause() {
  if (phase_ != Phase::Playing) return;
  phase_ = Phase::Paused;
  game->SetRunning(false);
  ShowOnly(pausePanel.get());
}

void SideModeSession::Resume() {
  if (phase_ != Phase::Paused) return;
  phase_ = Phase::Playing;
  ShowOnly(nullptr);
  game->SetRunning(true);
}

void SideModeSession::Retry() { Begin(level_); }

void SideModeSession::NextLevel() {
  if (game && level_ < game->levelCount()) Begin(level_ + 1);
}

void SideModeSession::BackToHub() {
  engine::SceneManager& scenes = world().scenes();
  if (scenes.HasScene(kHubScene)) {
    scenes.LoadScene(kHubScene);
    return;
  }
  world().log().Write(std::string(keys.label) +
                      ": the hub (scene 2) is not registered; going to the playground (scene 1)");
  scenes.LoadScene(kPlaygroundScene);
}

const char* SideModeSession::PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Ready:
      return "ready";
    case Phase::Playing:
      return "playing";
    case Phase::Paused:
      return "paused";
    case Phase::Won:
      return "won";
    case Phase::Lost:
      return "lost";
  }
  return "?";
}

void SideModeSession::ShowOnly(engine::GameObject* panel) {
  // A null panel matches none of the four, so ShowOnly(nullptr) hides them all.
  for (engine::GameObject* each : {startPanel.get(), pausePanel.get(), winPanel.get(), losePanel.get()}) {
    if (each) each->SetActive(each == panel);
  }
}

// Shared by Retry and NextLevel. It has no phase check, so it works from the pause panel as well
// as from the end panels, and it skips the start panel.
void SideModeSession::Begin(int level) {
  if (!game) return;
  level_ = level;
  game->BeginLevel(level_);
  phase_ = Phase::Playing;
  ShowOnly(nullptr);
  game->SetRunning(true);
}

void SideModeSession::Finish(const LevelOutcome& outcome) {
  phase_ = outcome.won ? Phase::Won : Phase::Lost;
  // Must come before the texts are set, because RewardLine reads report_.
  report_ = SideModeRecord::FinishLevel(world(), keys, level_, outcome.won, rewardShare);
  const bool hasNext = level_ < game->levelCount();
  if (outcome.won) {
    if (winText) winText->text = outcome.why + "\n" + RewardLine();
    if (winNextButton) winNextButton->interactable = hasNext;
    PlayEffect(winSound.get());
    ShowOnly(winPanel.get());
  } else {
    if (loseText) loseText->text = outcome.why;
    // A level won before may be skipped after a loss.
    if (loseNextButton)
      loseNextButton->interactable = hasNext && SideModeRecord::CompletedLevels(world(), keys) >= level_;
    PlayEffect(loseSound.get());
    ShowOnly(losePanel.get());
  }
}

std::string SideModeSession::RewardLine() const {
  switch (report_.reward) {
    case LevelEndReport::Reward::Paid:
      return "+" + GameValues::FormatNumber(report_.gold) + " gold in the merge game";
    case LevelEndReport::Reward::AlreadyPaid:
      return "Reward already collected";
    case LevelEndReport::Reward::NoMergeGame:
      return "No merge game saved: no gold";
    case LevelEndReport::Reward::None:
      // Yields an empty string, so the win text shows just the reason.
      break;
  }
  return {};
}
