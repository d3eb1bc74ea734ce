/*
 * Mirrors this component's enabling and disabling onto `partner`'s active flag; an unset partner
 * is skipped.
 */
#include "game/ui/shown_together.h"

#include "engine/core/game_object.h"

void ShownTogether::OnEnable() {
  if (partner) partner->SetActive(true);
}

void ShownTogether::OnDisable() {
  if (partner) partner->SetActive(false);
}
