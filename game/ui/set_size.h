#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

// Keeps its own rect 50 canvas units wider than `t` (a label's background following
// the label), leaving its height alone.
class SetSize : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> t;  // set in the scene

  void Update() override;
};
