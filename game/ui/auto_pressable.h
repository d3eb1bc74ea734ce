#pragma once

// What a press scaler in automatic mode clicks by itself: the free speed button's
// action, so the speed boost can tap it without knowing the upgrade code. The
// component implementing it sits on the same object as the scaler.
class AutoPressable {
 public:
  virtual void OnClick() = 0;

 protected:
  // Virtual so that the engine's component lookup can find the implementer.
  virtual ~AutoPressable() = default;
};
