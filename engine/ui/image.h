#pragma once
// Image: a sprite (or a plain rectangle of its colour) filling its rect. The fill
// amount and method tell the renderer how much of it to show, for progress bars and
// cooldown dials.

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  Sprite sprite;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Non-zero: the rect also shows what the camera drawing into the render texture of
  // this id draws (a framed model view).
  int renderTextureId = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1: progress formulas overshoot, the bar must not.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
