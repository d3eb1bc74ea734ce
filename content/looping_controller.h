#pragma once
// An animator controller of one looping state: a monster's idle breath, a button's beat.

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> LoopingController(std::string stateName, float seconds);

}  // namespace content
