/*
 * Builds a controller whose single state loops a clip of the given length and is also the entry
 * state.
 */
#include "content/looping_controller.h"

#include <utility>

namespace content {

std::shared_ptr<const engine::AnimatorController> LoopingController(std::string stateName, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState state;
  state.name = std::move(stateName);
  state.clip.length = seconds;
  state.clip.looping = true;
  // Must read the name before the state is moved into the list.
  controller->entryState = state.name;
  controller->states.push_back(std::move(state));
  return controller;
}

}  // namespace content
