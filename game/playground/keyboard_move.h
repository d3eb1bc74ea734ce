#pragma once
// KeyboardMove: monsters moved without a pointer. A platform key picks the monster
// standing there; a second platform key drops it there, which merges, moves or swaps as
// a drag would. The keys name the field's sixteen platforms in hexadecimal: the keypad's
// digits 0-9, the letters A-F for 10-15, and the top row's 0 and 4-9 (its 1, 2 and 3
// stay the upgrades' own shortcuts). The drag is played as a finger's: a press on the monster, a short slide,
// a release over the target, so every rule of a drag holds. Escape, the same key again or
// an empty platform first picks nothing.

#include <optional>
#include <string_view>

#include "engine/core/component.h"

class KeyboardMove : public engine::Component {
 public:
  static constexpr int kSlideFrames = 12;

  void Update() override;

  // The platform a key names, if it names one.
  static std::optional<int> PlatformOfKey(std::string_view key);
  // The platform picked to move from, while one is.
  std::optional<int> picked() const { return picked_; }

 private:
  std::optional<int> PressedPlatform() const;
  void Drag(int from, int to);

  std::optional<int> picked_;
};
