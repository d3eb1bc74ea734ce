/*
 * Polls the shared GameValues record every frame and keeps no state of its own, so the warning
 * goes away by itself once the idle time or either condition drops back.
 */
#include "game/bonus/inactive_timer.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/core/game_values.h"

void InactiveTimer::Show(bool shown) {
  for (engine::Graphic* part :
       {static_cast<engine::Graphic*>(bg.get()), static_cast<engine::Graphic*>(image.get()),
        static_cast<engine::Graphic*>(text.get()), static_cast<engine::Graphic*>(adIcon.get())}) {
    if (part) part->gameObject().SetActive(shown);
  }
}

void InactiveTimer::Update() {
  const GameValues* values = GameValues::values.get();
  engine::Image* ring = image.get();
  if (!values || !ring) return;
  const float idle = values->inactiveTimer;
  if (idle >= kWarnFrom && values->interDelay >= kWarnFrom && (values->draggable || values->spining)) {
    Show(true);
    // At 17 idle seconds this gives 1 - 2 / 5 = 0.6 of the ring.
    ring->SetFillAmount(1 - (idle - kWarnFrom) / kWarnSeconds);
    if (engine::Text* label = text.get()) {
      // Truncating and adding one rounds a part second up: 17.5 idle seconds leave 2.5, shown as
      // 3.
      label->text = std::to_string(static_cast<int>(kWarnFrom + kWarnSeconds - idle) + 1);
    }
  } else {
    ring->SetFillAmount(1);
    Show(false);
  }
  // From 20 idle seconds on the fill is used up, so the ring is refilled and hidden within the
  // same frame.
  if (ring->fillAmount() <= 0) {
    ring->SetFillAmount(1);
    Show(false);
  }
}
