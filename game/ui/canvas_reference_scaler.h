#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

// Fits a canvas authored for 16:9 portrait to the screen it starts on. On a screen at
// least as tall as 16:9 the reference height is stretched to the screen's proportions,
// so the layout keeps its width and gains height; on a squatter screen the canvas
// follows the height, so nothing at the top or bottom is cut off.
class CanvasReferenceScaler : public engine::Component {
 public:
  void Start() override;

  engine::Vector2 GetScreenReferenceResolution() const;

 private:
  engine::Ref<engine::CanvasScaler> scaler_;
};
