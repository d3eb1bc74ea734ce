#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/boost_timers.h"
#include "game/playground/merge_feedback.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"

class Monster;

// The auto-merge boost and the countdowns of both boosts. While `mergeTimer` runs it
// looks for two monsters of the same level once a second, slides one onto the other and
// merges them, paid by the bonus of the old level. The timers (from BoostTimers) tick
// only while the playground interface is shown and dragging is allowed; the badges show
// what is left.
//
// Two top-level monsters are never paired: the ladder has nothing for them to become,
// and no monster is destroyed that the merge cannot replace.
class AutoMerge : public engine::Component, public BoostTimers {
 public:
  static constexpr float kPairingSeconds = 1;
  static constexpr float kSlideSpeed = 8;         // units per second
  static constexpr float kFullBadgeSeconds = 30;  // a grant; the badge's ring is full at it

  static inline engine::Ref<AutoMerge> instance;  // set at start

  engine::Ref<MonsterSpawner> spawner;  // set in the scene
  engine::ObjectTemplate vfx_Merge;     // set in the scene
  MergeFeedback mergeFeedback;          // as the hand merge's; set in the scene
  float autoMergeInterval = 2;          // kept with the record; pairing runs every second
  // mergeTimer and speedTimer come with BoostTimers.
  engine::ObjectTemplate monsterTemplates;           // the field monster; set in the scene
  engine::Ref<engine::GameObject> newMonsterCanvas;  // "NewMonsterUI"
  engine::Ref<engine::GameObject> gameManager;       // "GameManager"
  engine::Ref<engine::AudioSource> audioSource;      // its own; played at every auto-merge
  bool reachDestination = true;                      // no pair in motion
  engine::Ref<Platform> platform1;                   // keeps its monster, which becomes the merged one
  engine::Ref<Platform> platform2;                   // its monster slides over and is absorbed
  engine::Ref<engine::GameObject> UIPlayground;      // set in the scene
  engine::Ref<engine::Text> mergeText;               // the badge is its parent; set in the scene
  engine::Ref<engine::Text> speedText;               // the badge is its parent; set in the scene
  engine::Ref<engine::Image> mergeImage;             // set in the scene
  engine::Ref<engine::Image> speedImage;             // set in the scene

  // "mm:ss" of whole seconds.
  static std::string FormatTime(float seconds);

  void CheckSameLevel();
  void Merge();
  void Moving(Monster& p1, Monster& p2);

  void Start() override;
  void Update() override;

 private:
  // A badge's text as last worked out: the seconds it was worked out for, and the text.
  struct ShownTime {
    float seconds = 0;
    bool valid = false;
    std::string text;
  };
  // Writes "mm:ss" of `seconds` into `text`, working it out only when the seconds
  // changed: a still timer (most frames, none running) costs a comparison.
  static void ShowTime(engine::Text* text, float seconds, ShownTime& shown);
  bool Running() const;
  // Frees the pair that can no longer meet; a monster left behind may be dragged again.
  void DropPair();
  void MergePair(Monster& staying, Monster& absorbed);

  ShownTime mergeShown_;
  ShownTime speedShown_;
};
