#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// A screen coming in fades up from its cover: each time the cover is shown its image
// goes from opaque to clear in `seconds` (a short share of that while the player wants
// less motion), then switches itself off. The cover never takes a press, so the screen
// answers from its first frame and nothing of the game waits for the fade.
class ScreenFade : public engine::Component {
 public:
  float seconds = 0.3f;

  void Awake() override;
  void OnEnable() override;
  // Whether its cover still darkens the screen.
  bool fading() const;

 private:
  engine::Ref<engine::Image> cover_;
};
