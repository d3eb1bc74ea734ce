#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The HUD label of the battle winnings not yet moved to gold.
class RewaedGold : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> label_;  // on the same object
};
