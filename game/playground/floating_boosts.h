#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/core/observer.h"

// Offers the two boosts as bubbles that drift across the playground. After
// `timeAppearInterval` seconds with no boost running and the main interface shown, a
// bubble (auto-merge and speed in turn) crosses the path `pos` in `floatingTime`
// seconds, equal time per leg, and disappears at its end; hiding the interface removes
// it. The path points are the object's own first children; a bubble comes after them.
class FloatingBoostController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> pos;  // set in the scene
  float timeAppearInterval = 0;                         // set in the scene
  float floatingTime = 0;                               // set in the scene
  float waiting = 0;                                    // boost-free time gathered
  engine::ObjectTemplate autoMerge;                     // set in the scene
  engine::ObjectTemplate autoSpeed;                     // set in the scene
  bool merge = true;                                    // the next bubble grants auto-merge; flips after each bubble
  engine::Ref<engine::GameObject> mainUI;               // set in the scene

  void FloatingMovement();
  void GlideMove(engine::RectTransform& rect, int target);

  void Start() override;
  void Update() override;

 private:
  int pathChildren_ = 0;
};

// A boost bubble: tapping it asks for a rewarded video that grants 30 seconds of the
// speed boost (`tap`) or of the auto-merge boost. Either way the bubble goes.
class AutoTapButton : public Subject {
 public:
  static constexpr float kGrantSeconds = 30;

  bool tap = false;  // set on the template: true grants the speed boost

  void OnClick();

  void Start() override;
};
