#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// "Unlocked: h/N", written each time the counter is shown.
class MonsterCount : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void OnEnable() override;
};

// The playground's collection button: opens the collection screen.
class CollectionButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;

  void Onclick();
};

// Shows its companion (the showcase) while its own object is shown.
class ActiveMonsterCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> monsterContainer;

  void OnEnable() override;
  void OnDisable() override;
};
