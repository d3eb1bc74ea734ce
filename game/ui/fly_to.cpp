#include "game/ui/fly_to.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void FlyTo::Start() { rect_ = gameObject().GetComponent<engine::RectTransform>(); }

void FlyTo::Update() {
  age_ += world().clock().deltaTime();
  if (age_ >= delay + seconds) {
    world().Destroy(gameObject());
    return;
  }
  engine::RectTransform* rect = rect_.get();
  const engine::RectTransform* goal = target.get();
  if (age_ < delay || !rect || !goal) return;
  if (!flying_) {
    start_ = rect->screenPosition();
    flying_ = true;
  }
  const engine::Rect aim = goal->screenRect();
  const engine::Vector2 end{aim.x + aim.width / 2, aim.y + aim.height / 2};
  const engine::Vector2 way = end - start_;
  // A quadratic curve through a point pushed off the straight line, to the left of it.
  const engine::Vector2 control = start_ + way * 0.5f + engine::Vector2{-way.y, way.x} * bow;
  const float u = seconds > 0 ? (age_ - delay) / seconds : 1;
  const float t = u * u;  // gathering speed towards the counter
  const engine::Vector2 a = start_ + (control - start_) * t;
  const engine::Vector2 b = control + (end - control) * t;
  rect->SetScreenPosition(a + (b - a) * t);
}
