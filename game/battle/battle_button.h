#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"

// The playground's battle button, usable from player level 3: its press shows the
// battle screen, announces Battle and ends a running speed boost. Its object carries a
// press button, a press-scaling effect and its face (child 0).
class BattleButton : public Subject {
 public:
  engine::Ref<engine::GameObject> battleCanvas;  // child 0 is the part the press shows

  void OnClick();
  void Update() override;
};

// "battle 3": the battle number label on its own text.
class BattleName : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> text;
};
