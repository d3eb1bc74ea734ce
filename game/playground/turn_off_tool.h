#pragma once
// TurnOffTool: the tool switch on every monster model. Switching it off (or hiding or
// destroying the model) hides the model's props; the battle does that to its copies.
// The battle also shows the fire effects listed here as the power gauge fills.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class TurnOffTool : public engine::Component {
 public:
  explicit TurnOffTool(std::vector<engine::Ref<engine::GameObject>> props = {}) : tools(std::move(props)) {}

  std::vector<engine::Ref<engine::GameObject>> fire1s;
  std::vector<engine::Ref<engine::GameObject>> fire2s;

  void OnDisable() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> tools;
};
