#pragma once
// What the simulated ads SDK puts on the screen, as interface objects over the game:
// the full-screen ad card (it says it is an advertisement, counts down on real time
// and has a close control; a rewarded video says that closing early forgoes the
// reward) and the banner strip at the bottom edge. The SDK creates each view when its
// ad appears and destroys it when the ad goes; both survive scene loads meanwhile.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace adsdk {

class MobileAds;

class AdOverlay : public engine::Component {
 public:
  static constexpr int kSortingOrder = 1000;

  static engine::GameObject& Create(engine::World& world, MobileAds& sdk);

  explicit AdOverlay(MobileAds& sdk) : sdk_(sdk) {}
  void Update() override;

  // The texts the card shows now: the seconds left, and two lines of note.
  std::string CountdownText() const;
  std::array<std::string, 2> NoteLines() const;

 private:
  MobileAds& sdk_;
  engine::Ref<engine::Text> countdown_;
  std::array<engine::Ref<engine::Text>, 2> notes_;
};

class BannerStrip {
 public:
  static constexpr int kSortingOrder = 900;
  // Canvas units of the 1080 x 1920 reference: an eighth of the width, as the SDK sizes
  // an adaptive banner.
  static constexpr float kHeight = 135;

  static engine::GameObject& Create(engine::World& world, MobileAds& sdk);
};

}  // namespace adsdk
