#pragma once
// Marble Dash: a marble rolls down a sloping lane; the player moves it sideways with
// the pointer to collect gold dots and to dodge gaps and blocks. Honest, simple
// physics: gravity along the slope, rolling friction and air drag along the lane, a
// damped pull toward the pointer across it, and bounces off the sides of blocks and
// the lane's edges.
//
// Level grid (the lane, the finish at the top): '.' lane, '#' block, '_' gap, 'o' gold
// dot. Values: slope (degrees), dots (needed at the finish), seconds.

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/color.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/sidemodes/board_geometry.h"
#include "game/sidemodes/level_sheet.h"
#include "game/sidemodes/side_mode_game.h"

// The marble's state and one step of its motion, apart from the scene.
struct MarbleBody {
  static constexpr float kGravity = 9.81f;
  static constexpr float kRollingFriction = 0.02f;  // of the weight, against the motion
  static constexpr float kDrag = 0.12f;             // per second, of the speed
  static constexpr float kPull = 30;                // per second squared, per unit off the pointer
  static constexpr float kSideDamping = 10;         // per second, of the sideways speed
  static constexpr float kRestitution = 0.35f;
  static constexpr float kRadius = 0.3f;

  engine::Vector3 position;  // x across the lane, z down it
  engine::Vector3 velocity;

  // Gravity, friction and the pull toward `targetX` for `dt` seconds.
  void Roll(float slopeDegrees, float targetX, float dt);
  // Out of an axis-aligned box (centre, half size on x and z); true on a hit. A hit on a
  // side reverses the sideways speed, a hit on a front or back face the speed along the
  // lane, each scaled by the restitution.
  bool Bounce(engine::Vector3 centre, float halfX, float halfZ);
  // Inside the lane's edges at ±halfWidth; true when it touched one.
  bool KeepWithin(float halfWidth);
};

class MarbleDash : public SideModeGame {
 public:
  static constexpr float kDotReach = 0.55f;

  // Set in the scene.
  std::vector<LevelSheet> levels;
  engine::Color laneColor, blockColor, dotColor, marbleColor, finishColor;
  engine::Ref<engine::GameObject> lane;      // parent of everything a level lays out
  engine::Ref<engine::GameObject> camera;    // follows the marble
  engine::Vector3 cameraOffset, cameraLook;  // from the marble
  engine::Ref<engine::AudioSource> dotSound, bumpSound;

  // Why a level cannot be played (empty when it can): the marble starts on the bottom
  // row's middle cell, which must be open lane, and the slope must roll it forward.
  static std::string LevelProblem(const LevelSheet& sheet);

  void BeginLevel(int level) override;
  int levelCount() const override { return static_cast<int>(levels.size()); }
  std::string StatusText() const override;
  void Update() override;
  void LateUpdate() override;

  // Where the marble is pulled across the lane (the pointer's lane x while held).
  void Steer(float laneX);

  const MarbleBody& marble() const { return marble_; }
  int dotsCollected() const { return collected_; }
  int dotsNeeded() const { return needed_; }
  float targetX() const { return targetX_; }
  float laneLength() const { return board_.halfDepth() * 2; }
  // The world point of the lane at `x`, `ahead` units down the lane from the marble.
  engine::Vector3 LanePoint(float x, float ahead) const;

 private:
  struct Dot {
    engine::Ref<engine::GameObject> object;
    engine::Vector3 at;
  };
  void Clear();
  engine::GameObject& Place(const char* name, engine::Vector3 at);
  // From lane coordinates (z from the lane's start) to the world.
  engine::Vector3 ToWorld(engine::Vector3 lanePoint) const;
  char CellUnder(engine::Vector3 lanePoint) const;

  const LevelSheet* sheet_ = nullptr;
  BoardGeometry board_;
  MarbleBody marble_;
  engine::Ref<engine::GameObject> marbleObject_;
  std::vector<engine::Vector3> blocks_;  // centres, lane coordinates
  std::vector<Dot> dots_;
  float slope_ = 0, secondsLeft_ = 0, targetX_ = 0;
  int collected_ = 0, needed_ = 0;
};
