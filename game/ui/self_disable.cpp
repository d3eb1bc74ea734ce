#include "game/ui/self_disable.h"

#include "engine/core/game_object.h"

void SelfDisbale::OnEnable() {
  // Hiding the object stops the countdown; re-enabling only the component does not,
  // so the old one is stopped here and the count starts over.
  StopAllCoroutines();
  StartCoroutine(SwitchOff());
}

engine::Routine SelfDisbale::SwitchOff() {
  co_await engine::WaitForSeconds{seconds};
  gameObject().SetActive(false);
}
