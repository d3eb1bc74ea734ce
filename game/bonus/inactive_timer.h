#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The warning ring of the last five idle seconds before an inactivity interstitial: it
// empties from 15 to 20 idle seconds with the seconds left as its label, and shows only
// while an interstitial could follow (the last one long enough ago, and the playground
// or the wheel open).
class InactiveTimer : public engine::Component {
 public:
  static constexpr float kWarnFrom = 15;  // idle seconds
  static constexpr float kWarnSeconds = 5;

  engine::Ref<engine::Image> image;  // the ring, filled radially
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> adIcon;

  void Update() override;

 private:
  void Show(bool shown);
};
