#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The HUD's gold total, refreshed every frame from the central record.
class Gold : public engine::Component {
 public:
  engine::Ref<engine::Text> tm;  // the label on the same object

  void Start() override;
  void Update() override;
};

// The level reward on the level-up popup, plain or tripled (the video offer), written
// each time the label is shown.
class ShowRewardsText : public engine::Component {
 public:
  bool x3 = false;  // set in the scene on the tripled label

  void OnEnable() override;
};
