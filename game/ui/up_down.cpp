/*
 * Start remembers the resting anchored position, begins the first bob and books a repeating check
 * that begins another when the last is over. A bob is two chained tweens, up and then down,
 * working through Height and SetHeight. Those two use screen height for an object with a
 * RectTransform and world height otherwise.
 */
#include "game/ui/up_down.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/motion_preference.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr const char* kMoveStep = "MoveStep";
constexpr float kChecksPerDuration = 4;
}  // namespace

void UpDown::Start() {
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    restingAnchoredPosition_ = rect->anchoredPosition;
  }
  DefineOperation(kMoveStep, [this] { MoveStep(); });
  MoveStep();
  const float interval = duration / kChecksPerDuration;
  InvokeRepeating(kMoveStep, interval, interval);
}

void UpDown::MoveStep() {
  engine::Tweens& tweens = world().Service<engine::Tweens>();
  // A check that falls in mid-bob leaves it running: at the default 0.5 s a bob takes 1 s, but
  // checks come every 0.125 s.
  if (tweens.IsTweening(gameObject())) return;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    // Each bob starts from the same place, so an offset left by the last cannot build up.
    rect->anchoredPosition = restingAnchoredPosition_;
  }
  // A quicker bob would be more motion, not less: with motion reduced it rests.
  if (world().Service<engine::MotionPreference>().reduced) return;
  auto height = [this] { return Height(); };
  auto setHeight = [this](float value) { SetHeight(value); };
  tweens.To(*this, height, setHeight, Height() + amount, duration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this, height, setHeight] {
        // Measured from the height reached, so the fall undoes the rise.
        world()
            .Service<engine::Tweens>()
            .To(*this, height, setHeight, Height() - amount, duration)
            .SetEase(engine::Ease::OutQuad);
      });
}

float UpDown::Height() const {
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    return rect->screenPosition().y;
  }
  return transform().position().y;
}

void UpDown::SetHeight(float height) {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetScreenPosition({rect->screenPosition().x, height});
    return;
  }
  engine::Vector3 position = transform().position();
  position.y = height;
  transform().SetPosition(position);
}
