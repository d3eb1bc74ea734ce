#pragma once
// Shadow Tag: a chase on a small arena seen from above. The player's monster runs
// toward the pointer while it is held and tags every runner of the level by touching
// it before the countdown ends, while the chaser hunts the monster. Runners flee when
// the monster comes near; obstacles ('#') block everyone.
//
// Level grid: '.' floor, '#' obstacle, 'P' the monster's start, 'R' a runner, 'C' the
// chaser. Values: seconds, runner_speed, chaser_speed, player_speed.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "game/sidemodes/board_geometry.h"
#include "game/sidemodes/level_sheet.h"
#include "game/sidemodes/side_mode_game.h"

class ShadowTag : public SideModeGame {
 public:
  static constexpr float kBodyRadius = 0.35f;
  static constexpr float kTagDistance = 0.8f;
  static constexpr float kCatchDistance = 0.75f;
  static constexpr float kFleeDistance = 3.5f;

  // Set in the scene.
  std::vector<LevelSheet> levels;
  engine::ObjectTemplate playerModel;  // the strongest unlocked monster
  engine::ObjectTemplate chaserModel;
  engine::Color floorColor, runnerColor, obstacleColor;
  engine::Ref<engine::GameObject> arena;  // parent of everything a level lays out
  engine::Ref<engine::AudioSource> tagSound;

  struct Runner {
    engine::Ref<engine::GameObject> body;
    engine::Vector3 position;
    bool tagged = false;
  };

  // Why a level cannot be played (empty when it can): it needs one 'P', one 'C', at
  // least one 'R' and a countdown.
  static std::string LevelProblem(const LevelSheet& sheet);

  void BeginLevel(int level) override;
  int levelCount() const override { return static_cast<int>(levels.size()); }
  std::string StatusText() const override;
  void Update() override;

  engine::Vector3 playerPosition() const { return player_; }
  engine::Vector3 chaserPosition() const { return chaser_; }
  const std::vector<Runner>& runners() const { return runners_; }
  float secondsLeft() const { return secondsLeft_; }
  int taggedCount() const;

 private:
  void Clear();
  engine::GameObject& Place(const char* name, engine::Vector3 at);
  // Keeps a body inside the arena and out of the obstacles.
  engine::Vector3 Resolve(engine::Vector3 position) const;
  void MoveRunners(float dt);
  void Face(engine::GameObject* object, engine::Vector3 direction) const;

  BoardGeometry board_;
  std::vector<Cell> obstacles_;
  engine::Ref<engine::GameObject> playerObject_, chaserObject_;
  engine::Vector3 player_, chaser_;
  std::vector<Runner> runners_;
  float secondsLeft_ = 0;
  float playerSpeed_ = 0, runnerSpeed_ = 0, chaserSpeed_ = 0;
};
