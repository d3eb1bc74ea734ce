#pragma once
// Ink Path: the player draws a path with the pointer from the start to the goal on a
// small grid board, one cell at a time (drawing back over the path takes the ink back);
// released on the goal, the monster walks it, collecting keys. Stepping on a hazard,
// or reaching the goal without every key, loses. The ink limits the path's steps.

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "game/sidemodes/board_geometry.h"
#include "game/sidemodes/ink_path/ink_board.h"
#include "game/sidemodes/level_sheet.h"
#include "game/sidemodes/side_mode_game.h"

class InkPath : public SideModeGame {
 public:
  static constexpr float kWalkCellsPerSecond = 3;

  // Set in the scene.
  std::vector<LevelSheet> levels;
  engine::ObjectTemplate walkerModel;  // the strongest unlocked monster
  engine::Color tileColor, wallColor, hazardColor, keyColor, goalColor, startColor, inkColor;
  engine::Ref<engine::GameObject> board;  // parent of everything a level lays out
  engine::Ref<engine::AudioSource> inkSound, keySound;

  // Why a level cannot be played (empty when it can): one start, one goal, some ink.
  static std::string LevelProblem(const LevelSheet& sheet);

  void BeginLevel(int level) override;
  int levelCount() const override { return static_cast<int>(levels.size()); }
  std::string StatusText() const override;
  void Update() override;

  const std::vector<Cell>& path() const { return path_; }
  bool walking() const { return walking_; }
  int inkLeft() const;
  int keysCollected() const { return keysCollected_; }
  const InkBoard* inkBoard() const { return inkBoard_ ? &*inkBoard_ : nullptr; }
  engine::Vector3 CellCentre(Cell cell) const { return geometry_.CellCentre(cell); }

 private:
  void Clear();
  engine::GameObject& Place(const char* name, Cell cell);
  void AddTile(Cell cell, char kind);
  // Pointer handling while drawing.
  void Draw();
  void DrawOver(Cell cell);
  void SetPath(std::vector<Cell> path);
  void Walk(float dt);
  void Enter(Cell cell);

  std::optional<InkBoard> inkBoard_;
  BoardGeometry geometry_;
  std::vector<Cell> path_;
  std::vector<engine::Ref<engine::GameObject>> inkMarks_;
  std::vector<engine::Ref<engine::GameObject>> keyObjects_;
  engine::Ref<engine::GameObject> walker_;
  bool drawing_ = false;
  bool walking_ = false;
  float walked_ = 0;  // cells along the path
  int entered_ = 0;   // path index of the last cell entered
  int keysCollected_ = 0;
};
