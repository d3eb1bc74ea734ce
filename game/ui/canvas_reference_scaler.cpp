#include "game/ui/canvas_reference_scaler.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {
// Height over width of a 16:9 portrait screen, rounded down so 1080x1920 counts as tall.
constexpr float kTallRatio = 1.777f;
}  // namespace

void CanvasReferenceScaler::Start() {
  scaler_ = gameObject().GetComponent<engine::CanvasScaler>();
  const engine::Screen& screen = world().screen();
  // A minimised window has no proportions; the authored settings stay.
  if (!scaler_ || screen.width <= 0 || screen.height <= 0) return;
  const float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  if (ratio >= kTallRatio) {
    const float width = scaler_->referenceResolution.x;
    scaler_->referenceResolution = {width, width * ratio};
  } else {
    scaler_->matchWidthOrHeight = 1;
  }
}

engine::Vector2 CanvasReferenceScaler::GetScreenReferenceResolution() const {
  return scaler_ ? scaler_->referenceResolution : engine::Vector2{};
}
