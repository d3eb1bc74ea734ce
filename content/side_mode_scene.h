#pragma once
// What the three side modes' scenes share: the camera, the HUD (mode and level, the
// game's status line, the pause control), the start, pause, win and lose panels, the
// music loop and result sounds, and the session that runs them.

#include <string>

#include "engine/base/math.h"
#include "engine/fwd.h"
#include "game/sidemodes/side_mode_keys.h"
class SideModeGame;
class SideModeSession;

namespace content {

struct SideModeLook {
  SideModeKeys keys;
  std::string howToPlay;  // lines separated by "\n"
  const char* musicClip;
  engine::Vector3 cameraPosition;
  engine::Vector3 cameraTarget;
  float fieldOfView = 50;
};

// A sound source on `holder` that plays `clip` when asked.
engine::AudioSource& AddModeSound(engine::World& world, engine::GameObject& holder, const char* clip);

SideModeSession& BuildSideModeScene(engine::World& world, SideModeGame& game, const SideModeLook& look);

}  // namespace content
