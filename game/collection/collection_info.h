#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class MonsterShowcase;

// The info panel beside the showcase: the entry's name, level, base and current income,
// hit points and attack, with arrows that step through the unlocked entries.
class CollectionInfo : public engine::Component {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Text> baseGold;
  engine::Ref<engine::Text> current;
  engine::Ref<engine::Text> hp;
  engine::Ref<engine::Text> atk;
  engine::Ref<engine::GameObject> left;
  engine::Ref<engine::GameObject> right;
  engine::Ref<MonsterShowcase> monsterShowcase;
  engine::Ref<engine::AudioSource> audioSource;
  int index = 0;  // the entry shown

  void SetInfo(int entry);
  void OnClickRight();
  void OnClickLeft();

  void OnEnable() override;
  void Update() override;

 private:
  void Step(int by);
};
