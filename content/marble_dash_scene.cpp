/*
 * Sets up the Marble Dash game on a lane object with its levels, colours, sounds and camera
 * values, then has BuildSideModeScene build the rest around it. The camera is connected last.
 */
#include "content/marble_dash_scene.h"

#include "content/audio_clips.h"
#include "content/side_mode_levels.h"
#include "content/side_mode_scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/sidemodes/marble_dash/marble_dash.h"

namespace content {

namespace {

// The camera rides behind and above the marble, looking down the lane.
constexpr engine::Vector3 kCameraOffset{0, 6.5f, -6.0f};
// Shared with the offset by the game and the scene builder, so a change here reaches both and
// their views cannot drift apart.
constexpr engine::Vector3 kCameraLook{0, 0, 5.0f};

}  // namespace

void BuildMarbleDashScene(engine::World& world) {
  RegisterAudioClips(world);
  engine::GameObject& lane = world.CreateObject("Lane");
  auto& game = lane.AddComponent<MarbleDash>();
  game.levels = ReadLevels(world, "marble_dash_levels.txt", ShippedMarbleDashLevels(), MarbleDash::LevelProblem);
  game.laneColor = {0.42f, 0.58f, 0.85f, 1};
  game.blockColor = {0.9f, 0.3f, 0.35f, 1};
  game.dotColor = {1.0f, 0.84f, 0.2f, 1};
  game.marbleColor = {0.95f, 0.95f, 1.0f, 1};
  game.finishColor = {1, 1, 1, 1};
  game.lane = &lane;
  game.cameraOffset = kCameraOffset;
  game.cameraLook = kCameraLook;
  game.dotSound = &AddModeSound(world, lane, kDotClip);
  game.bumpSound = &AddModeSound(world, lane, kBumpClip);

  BuildSideModeScene(world, game,
                     {kMarbleDashKeys,
                      "The marble rolls down the lane.\n"
                      "Hold the pointer left or right\nto move it sideways.\n"
                      "Collect enough gold dots,\nbounce off the red blocks\nand keep out of the gaps!",
                      kMarbleDashMusic, kCameraOffset, kCameraLook, 55});
  // Looked up after the scene is built, so that a camera made by that call can be found. Without a
  // main camera, the game's camera field keeps its initial value.
  if (engine::Camera* camera = engine::Camera::Main(world)) game.camera = &camera->gameObject();
}

}  // namespace content
