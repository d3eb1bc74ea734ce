/*
 * Assembles one side mode: an "Arena" object carries the ShadowTag component, which receives its
 * levels, models, colours and tag sound here and then goes by reference to BuildSideModeScene for
 * the camera, the panels and the session. The clips are registered before the first AddModeSound
 * call, which loads one by name.
 */
#include "content/shadow_tag_scene.h"

#include "content/audio_clips.h"
#include "content/side_mode_levels.h"
#include "content/side_mode_models.h"
#include "content/side_mode_scene.h"
#include "engine/core/world.h"
#include "game/sidemodes/shadow_tag/shadow_tag.h"

namespace content {

void BuildShadowTagScene(engine::World& world) {
  RegisterAudioClips(world);
  engine::GameObject& arena = world.CreateObject("Arena");
  auto& game = arena.AddComponent<ShadowTag>();
  // A sheet is kept when LevelProblem returns an empty string for it, so this list can be shorter
  // than the file.
  game.levels = ReadLevels(world, "shadow_tag_levels.txt", ShippedShadowTagLevels(), ShadowTag::LevelProblem);
  game.playerModel = StrongestAllyModel(world);
  game.chaserModel = FirstEnemyModel();
  game.floorColor = {0.62f, 0.55f, 0.42f, 1};
  game.runnerColor = {1.0f, 0.85f, 0.2f, 1};
  game.obstacleColor = {0.45f, 0.38f, 0.34f, 1};
  game.arena = &arena;
  game.tagSound = &AddModeSound(world, arena, kTagClip);

  BuildSideModeScene(world, game,
                     {kShadowTagKeys,
                      "Hold the pointer where your monster\nshould run.\n"
                      "Touch every yellow runner\nbefore the time runs out,\n"
                      "and keep away from the chaser!",
                      kShadowTagMusic,
                      {0, 17.5f, -6.0f},
                      {0, 0, -1.3f},
                      50});
}

}  // namespace content
