#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// Makes its image fade in and out for as long as it is enabled: the alpha rises
// linearly from 0 to 1 over half of `blinkDuration`, falls back to 0 over the other
// half, and starts again. The colour channels stay as they are.
class Blink : public engine::Component {
 public:
  float blinkDuration = 1;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Image> image_;
  double startedAt_ = 0;
};
