#pragma once
// The fight animation controller given to both battle models: walk-in, punch and kick
// combos, two victory animations that end in one of three end poses, two defeats. Its
// clip events call the movement components' hit moments ("Attack", "hit", "AllyKick")
// and the finishing blow ("FinishHim"). The ally's fight states play at its "Speed".
#include <memory>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> FightController();

// How the pose of a state looks, for the model's pose driver.
enum class FightMove { Stand, Walk, Guard, Punch, Kick, Victory, Defeat, Down, EndPose };
FightMove MoveOfState(std::string_view state);

}  // namespace content
