#include "content/damage_numbers.h"

#include <algorithm>
#include <string>

#include "content/style_table.h"
#include "content/widget_kit.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_names.h"
#include "game/core/game_values.h"
#include "game/ui/self_destroy.h"

namespace content {

namespace {

constexpr float kRise = 160;  // canvas units over the number's time
constexpr float kAboveHead = 0.35f;
constexpr float kStackStep = 85;       // canvas units between stacked numbers
constexpr double kStackSeconds = 0.3;  // a blow this soon after the last stacks on it
constexpr int kStackHeight = 3;

}  // namespace

void DamageNumbers::LateUpdate() {
  if (!field) return;
  const float ally = field->allyHp;
  const float enemy = field->enemyHp;
  // Hit points that rise mean a new battle was set up: nothing was dealt.
  if (!std::isnan(lastAlly_) && ally < lastAlly_) Show(lastAlly_ - ally, true);
  if (!std::isnan(lastEnemy_) && enemy < lastEnemy_) Show(lastEnemy_ - enemy, false);
  lastAlly_ = ally;
  lastEnemy_ = enemy;
}

void DamageNumbers::Show(float amount, bool onAlly) {
  const std::string shown = GameValues::FormatNumber(amount);
  if (shown == "0") return;  // a sliver of a point: nothing a player could read as a blow
  Stack& stack = onAlly ? allyStack_ : enemyStack_;
  const double now = world().clock().time();
  stack.height = now - stack.lastShown < kStackSeconds ? (stack.height + 1) % kStackHeight : 0;
  stack.lastShown = now;
  engine::GameObject* side = field->gameObject().GetChild(onAlly ? battle_names::kAllySide : battle_names::kEnemySide);
  engine::GameObject* model = side ? side->GetChild(1) : nullptr;
  if (!model || !camera) return;
  // Over the head: the model's top stands about twice its hit point's height.
  engine::Vector3 head = model->transform().position();
  if (engine::GameObject* hitPoint = model->GetChild(3)) {
    head.y += 2 * (hitPoint->transform().position().y - head.y) + kAboveHead;
  }
  const engine::Vector3 at = camera->WorldToScreenPoint(head);
  const engine::Vector2 pixels = camera->pixelSize();
  if (at.z <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
  const engine::Vector2 anchor{std::clamp(at.x / pixels.x, 0.12f, 0.88f), std::clamp(at.y / pixels.y, 0.1f, 0.9f)};
  const float start = kStackStep * static_cast<float>(stack.height);
  engine::Text& number = AddText(world(), gameObject(), "DamageNumber", {anchor, {0, start}, {320, 110}}, "-" + shown,
                                 font::kHeading, onAlly ? kEnemyBar : kGoldText);
  number.outline = kLogoRim;
  number.outlineWidth = 4;
  number.raycastTarget = false;
  engine::GameObject& object = number.gameObject();
  object.AddComponent<SelfDestroy>(kSeconds);
  auto* rect = object.GetComponent<engine::RectTransform>();
  world().Service<engine::Tweens>().To(
      *rect, [rect] { return rect->anchoredPosition.y; }, [rect](float y) { rect->anchoredPosition.y = y; }, kRise,
      kSeconds);
}

}  // namespace content
