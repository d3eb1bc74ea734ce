#pragma once
// The battle: the battle set far off the playground with its camera rig, the battle
// screen (bars, stat panel, power gauge, attack and tap buttons, countdown ring, cancel
// control, win and lose panels), the consolation offer, the ad-failure notice, the
// playground's battle button and the switch between the two views.

class GameValues;

namespace engine {
class World;
}

namespace content {

void BuildBattle(engine::World& world, GameValues& values);

}  // namespace content
