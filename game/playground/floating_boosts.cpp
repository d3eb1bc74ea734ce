/*
 * Sends boost bubbles along a path and grants the boost when a tapped bubble's video is rewarded.
 * The controller gathers waiting time, spawns a bubble at the first path point and hands it to
 * GlideMove, whose completion callback starts the next leg until the points run out. The bubble's
 * button adds its time to the same BoostTimers the controller reads, so a granted boost also holds
 * back the next bubble.
 */
#include "game/playground/floating_boosts.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "game/core/boost_timers.h"
#include "game/core/instance_lookup.h"
#include "game/core/rewarded_video.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

engine::Vector3 Flat(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

// --- FloatingBoostController -----------------------------------------------------------

void FloatingBoostController::Start() { pathChildren_ = gameObject().childCount(); }

void FloatingBoostController::Update() {
  const BoostTimers* boosts = FindInstance<BoostTimers>(world());
  const bool boostRunning = boosts && (boosts->mergeTimer > 0 || boosts->speedTimer > 0);
  // A running boost or a hidden interface pauses the wait; the time already gathered is kept.
  if (!boostRunning && Shown(mainUI)) waiting += world().clock().deltaTime();
  if (waiting >= timeAppearInterval) {
    waiting = 0;
    FloatingMovement();
    merge = !merge;
  }
  if (!Shown(mainUI) && gameObject().childCount() > pathChildren_) {
    world().Destroy(*gameObject().GetChild(pathChildren_));
  }
}

void FloatingBoostController::FloatingMovement() {
  const engine::ObjectTemplate& bubbleTemplate = merge ? autoMerge : autoSpeed;
  if (!bubbleTemplate || pos.empty() || !pos[0]) return;
  engine::GameObject& bubble = world().Instantiate(bubbleTemplate, gameObject());
  auto* rect = bubble.GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetScreenPosition(pos[0]->screenPosition());
  GlideMove(*rect, 1);
}

// Glides to point `target`, then calls itself for the next one; past the last point, or at an
// unset one, the bubble is destroyed.
void FloatingBoostController::GlideMove(engine::RectTransform& rect, int target) {
  if (target >= static_cast<int>(pos.size()) || !pos[static_cast<size_t>(target)]) {
    world().Destroy(rect.gameObject());
    return;
  }
  // Five points and 20 s make four legs of 5 s. A single point never gets here, as target 1
  // already ends the path above, so the divisor is not zero.
  const float legSeconds = floatingTime / static_cast<float>(pos.size() - 1);
  const engine::Vector2 end = pos[static_cast<size_t>(target)]->screenPosition();
  engine::Ref<engine::RectTransform> moving(&rect);
  world()
      .Service<engine::Tweens>()
      .To(
          rect, [moving] { return Flat(moving->screenPosition()); },
          [moving](engine::Vector3 p) {
            moving->SetScreenPosition({p.x, p.y});
          },
          Flat(end), legSeconds)
      .SetEase(engine::Ease::Linear)
      // The glide is the bubble's time on the field to be tapped.
      .KeepDuration()
      .OnComplete([this, moving, target] {
        if (moving) GlideMove(*moving, target + 1);
      });
}

// --- AutoTapButton ---------------------------------------------------------------------

void AutoTapButton::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    button->onClick.AddListener([this] { OnClick(); });
  }
}

void AutoTapButton::OnClick() {
  engine::Ref<engine::GameObject> bubble(&gameObject());
  engine::World& w = world();
  // Copied now because the bubble, and this component with it, may be gone when the video ends.
  const bool speed = tap;
  auto removeBubble = [bubble, &w] {
    if (bubble) w.Destroy(*bubble);
  };
  // The boost is granted even if the bubble has drifted off meanwhile: the video was seen.
  RequestRewardedVideo(
      w,
      [speed, removeBubble, &w] {
        // Looked up when the reward arrives, not at the tap. The grant adds to what is left: 12 s
        // become 42 s.
        if (BoostTimers* boosts = FindInstance<BoostTimers>(w)) {
          (speed ? boosts->speedTimer : boosts->mergeTimer) += kGrantSeconds;
        }
        removeBubble();
      },
      removeBubble);
}
