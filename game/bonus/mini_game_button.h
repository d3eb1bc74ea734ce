#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The HUD's mini-game button: locked with its countdown until the central record's
// `timeToMiniGame` runs out, then open for good. A press saves the game and asks for
// the mini-game scene a moment later.
class MiniGameButton : public engine::Component {
 public:
  static constexpr float kLoadDelaySeconds = 0.3f;

  engine::Ref<engine::Text> time;
  engine::Ref<engine::Image> activeImage;  // shown once unlocked

  // Bound to the button.
  void OnClick();

  void Update() override;

 private:
  engine::Routine LoadMiniGame();
};
