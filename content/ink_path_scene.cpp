/*
 * Sets up the Ink Path game on a board object, with its levels, walker model, colours and sounds,
 * then passes it to BuildSideModeScene with the texts, music and camera values. The game's fields
 * are filled before that call, so the shared builder receives a configured game.
 */
#include "content/ink_path_scene.h"

#include "content/audio_clips.h"
#include "content/side_mode_levels.h"
#include "content/side_mode_models.h"
#include "content/side_mode_scene.h"
#include "engine/core/world.h"
#include "game/sidemodes/ink_path/ink_path.h"

namespace content {

void BuildInkPathScene(engine::World& world) {
  RegisterAudioClips(world);
  engine::GameObject& board = world.CreateObject("Board");
  auto& game = board.AddComponent<InkPath>();
  // LevelProblem is passed as a function for ReadLevels to use, so the rules for a level stay with
  // the game class.
  game.levels = ReadLevels(world, "ink_path_levels.txt", ShippedInkPathLevels(), InkPath::LevelProblem);
  game.walkerModel = StrongestAllyModel(world);
  game.tileColor = {0.93f, 0.9f, 0.8f, 1};
  game.wallColor = {0.36f, 0.34f, 0.45f, 1};
  game.hazardColor = {0.92f, 0.25f, 0.25f, 1};
  game.keyColor = {1.0f, 0.8f, 0.15f, 1};
  game.goalColor = {0.35f, 0.85f, 0.4f, 1};
  game.startColor = {0.4f, 0.65f, 1.0f, 1};
  game.inkColor = {0.12f, 0.15f, 0.45f, 1};
  // The board object both carries the game component and is handed to it; the two sounds are added
  // to it as well.
  game.board = &board;
  game.inkSound = &AddModeSound(world, board, kClickClip);
  game.keySound = &AddModeSound(world, board, kKeyClip);

  BuildSideModeScene(world, game,
                     {kInkPathKeys,
                      "Press on the blue start and draw\na path to the green goal.\n"
                      "Your monster walks it: pass every\ngold key, never a red hazard.\n"
                      "Ink is short: draw back to undo.",
                      kInkPathMusic,
                      {0, 13.5f, -5.0f},
                      {0, 0, -1.0f},
                      50});
}

}  // namespace content
