#pragma once
// The new-monster reveal and the small set of playground panels around it: the framed
// view where the newly reached monster dances, the interstitial after the panel
// closes, the drag blocker, the first-merge guide and the home button.

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"

class MonsterSpawner;

// Each time it is shown it replaces its model with the catalogue's strongest monster,
// turned to face the viewer, dancing one of its six dances, on the layer "CanvasCam"
// that the framed view draws.
class NewMonsterUIModelContainer : public engine::Component {
 public:
  static constexpr const char* kCanvasCamLayer = playground_names::kCanvasCamLayer;
  static constexpr int kDances = 6;
  std::shared_ptr<const engine::AnimatorController> controller;

  void OnEnable() override;
};

// On the reveal panel: when the panel closes after the reveal of level 3 or a higher
// one, it asks for an interstitial, at least 30 s after the last one.
class NewMonsterInfor : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void Awake() override;
  void OnDisable() override;
};

// On every panel that must stop the field from being dragged while it is shown.
// Dragging comes back only when the last shown blocker hides: two panels open and one
// closed still block. A panel dismissed but still playing its closing look (it lets the
// pointer through) no longer blocks.
class BlockDragging : public engine::Component {
 public:
  // Before the monsters, so a press in the frame after a dismissal already drags.
  static constexpr int kExecutionOrder = GameValues::kExecutionOrder - 1;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Shown, and not yet dismissed.
  bool Blocks() const;

 private:
  // Dragging comes back unless another blocker still holds it.
  void LetGo();

  bool dismissed_ = false;
};

// Shown to a new player until the first merge that reaches a new level.
class FirstMergeGuideMessage : public engine::Component {
 public:
  void Start() override;
};

// Saves (play time first) and goes back to the start scene.
class HomeButton : public engine::Component {
 public:
  engine::Ref<MonsterSpawner> spawner;
  void OnClick();
};
