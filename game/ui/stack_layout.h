#pragma once

#include "engine/core/component.h"

// Lays its children out one after another, top to bottom or left to right, `step`
// canvas units apart, and grows its own rect along that axis to hold them: the rows of
// a scrolling list, or the buttons of one row, added at run time.
class StackLayout : public engine::Component {
 public:
  bool vertical = true;  // rows top to bottom; otherwise left to right
  float step = 100;      // canvas units from one child's centre to the next
  float padding = 0;     // before the first and after the last child

  // Places the children now; runs on every shown frame and when shown.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};
