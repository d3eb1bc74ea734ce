#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The showcase: the model of the chosen unlocked entry, dancing one of six dances on
// the layer the interface's model camera draws, with its screen shown.
class MonsterShowcase : public engine::Component {
 public:
  engine::Ref<engine::GameObject> showcaseCanvas;
  std::shared_ptr<const engine::AnimatorController> controller;

  // Bound to every grid button: shows the entry named by the selected object.
  void OnClick();
  // Shows entry `index`; a locked entry changes nothing.
  void ChangeModel(int index);
};
