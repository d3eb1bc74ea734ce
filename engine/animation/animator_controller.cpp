/*
 * Finds parameters and states by scanning in declaration order, so the first of several equal
 * names wins.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& parameter : parameters) {
    if (parameter.name == name) return &parameter;
  }
  return nullptr;
}

int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::EntryStateIndex() const {
  // Only an unnamed entry falls back to the first state; a name that matches nothing gives -1.
  if (entryState.empty()) return states.empty() ? -1 : 0;
  return StateIndex(entryState);
}

}  // namespace engine
