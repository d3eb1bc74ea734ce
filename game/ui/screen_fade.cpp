/*
 * Each enabling makes the cover opaque and tweens its alpha to 0, then switches the image off;
 * that enabled flag is also what fading() reports.
 */
#include "game/ui/screen_fade.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/tween.h"

void ScreenFade::Awake() {
  cover_ = gameObject().GetComponent<engine::Image>();
  // Lets clicks reach the interface underneath while the cover is still visible.
  if (cover_) cover_->raycastTarget = false;
}

void ScreenFade::OnEnable() {
  if (!cover_) return;
  engine::Image& cover = *cover_;
  cover.SetEnabled(true);
  cover.color.a = 1;
  world()
      .Service<engine::Tweens>()
      .To(
          cover, [&cover] { return cover.color.a; }, [&cover](float a) { cover.color.a = a; }, 0, seconds)
      .OnComplete([&cover] { cover.SetEnabled(false); });
}

bool ScreenFade::fading() const { return cover_ && cover_->enabled() && gameObject().activeInHierarchy(); }
