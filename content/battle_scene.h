#pragma once
// The battle: the battle set far off the playground with its camera rig, the battle
// screen (bars, stat panel, power gauge, attack and tap buttons, countdown ring, cancel
// control, win and lose panels), the consolation offer, the playground's battle button
// and the switch between the two views.

#include "engine/fwd.h"

class GameValues;

namespace content {

// `playgroundCamera` is the view the switch returns to after a battle.
void BuildBattle(engine::World& world, GameValues& values, engine::Camera& playgroundCamera);

}  // namespace content
