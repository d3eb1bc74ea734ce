#pragma once
// What a side mode's game offers the session that runs it: lay a level out, play it
// while running (on the scaled game clock, so an ad on screen stops it), and say when
// it is won or lost and why.

#include <optional>
#include <string>

#include "engine/core/component.h"

struct LevelOutcome {
  bool won = false;
  std::string why;  // shown on the result panel
};

class SideModeGame : public engine::Component {
 public:
  // Lays out level `level` (1 to levelCount()) from scratch; not running yet.
  virtual void BeginLevel(int level) = 0;
  virtual int levelCount() const = 0;
  // The HUD's line while playing: time, tags, dots, ink...
  virtual std::string StatusText() const = 0;

  const std::optional<LevelOutcome>& outcome() const { return outcome_; }
  int level() const { return level_; }
  bool running() const { return running_; }
  void SetRunning(bool running) { running_ = running; }

 protected:
  void StartLevel(int level) {
    level_ = level;
    outcome_.reset();
    running_ = false;
  }
  // Ends the level once; the first outcome stands.
  void End(bool won, std::string why) {
    if (outcome_) return;
    outcome_ = LevelOutcome{won, std::move(why)};
    running_ = false;
  }

 private:
  std::optional<LevelOutcome> outcome_;
  int level_ = 0;
  bool running_ = false;
};
