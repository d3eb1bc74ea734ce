#pragma once

// A button action that the automatic presser may run without a pointer.
class AutoPressable {
 public:
  virtual void OnClick() = 0;

 protected:
  virtual ~AutoPressable() = default;
};
