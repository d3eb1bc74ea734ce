#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/input/physics.h"
#include "engine/render/layers.h"
#include "engine/time/routine.h"
#include "game/core/income_source.h"
#include "game/playground/merge_feedback.h"
#include "game/playground/monster_records.h"

class MonsterSpawner;

// The income upgrade's factor on a monster's income: each income level adds 5 % from
// level 2 on; level 1 pays the plain income.
float IncomeFactor(int incomeLevel);

// A monster on the field. It keeps its level and record, pays its income through the
// gold tick (IncomeSource), rises to the spawn level, and handles the playground's one
// gesture: press on it, drag it over the platforms, and release it to move, merge,
// swap or go back. Every monster runs the drag logic itself; only the pressed one
// reacts to the drag and the release.
//
// Its template, by child index: 0 the merge marker, 1 the swap marker, 2 the model
// (built at start-up); a second model may sit at 3 until it is cleaned up.
class Monster : public engine::Component, public IncomeSource {
 public:
  int level = 1;  // reset to body->level every frame
  // income comes with IncomeSource: the pay per gold tick, recomputed every frame.
  const Ally* body = nullptr;  // the monster's record
  bool interactable = false;   // false while it takes part in an auto-merge
  bool beingDragged = false;
  engine::LayerMask platformLayer;                   // what the drag ray tests: the platform layer; set in the scene
  engine::ObjectTemplate vfx_Merge;                  // set in the scene
  engine::ObjectTemplate vfx_Smoke;                  // the puff of a move, a swap and a drop off the field
  engine::ObjectTemplate vfx_upgrade;                // shown when lifted to the spawn level
  engine::Ref<engine::GameObject> newMonsterCanvas;  // "NewMonsterUI", the reveal panel's root
  engine::Vector3 positionBeforeDrag;                // where the current or last drag began
  bool mouseOver = false;                            // the pointer is over its collider
  bool draggable = false;                            // pressed on and not yet released
  // The platform under the pointer on the latest held frame; empty when that cast missed.
  std::optional<engine::RaycastHit> hit;
  engine::Ref<engine::GameObject> gameManager;           // "GameManager", which carries the spawner
  engine::Ref<engine::AudioSource> audioSource;          // its own
  std::shared_ptr<const engine::AudioClip> mergeSucess;  // "Audio/Merge Success"
  std::shared_ptr<const engine::AudioClip> mergeFail;    // "Audio/Merge Fail"
  MergeFeedback mergeFeedback;                           // the bonus text, bounce and pitch; set in the scene

  // Removes a surplus model 0.2 s of game time later.
  engine::Routine CheckModel();
  // 0.2 s of game time later, puts the monster back where its drag began unless it
  // stands exactly on a platform.
  engine::Routine CheckPosision();

  void Start() override;
  void Update() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  engine::GameObject& BuildModel();
  void DestroyModel();
  // Takes the record of `newLevel` with its model.
  void RiseTo(int newLevel);

  void Drag();
  bool PressTakenByInterface() const;
  bool AnotherMonsterDragged() const;
  void Hold(const engine::Ray& ray);
  void Release();
  // Disarms the drag; the monster is put back 0.2 s later unless it stands on a platform.
  void EndDrag();
  void DecideRelease();
  // The monster on the platform under the pointer, if any.
  Monster* MonsterUnderPointer() const;

  void GoBack();
  void MoveTo(engine::GameObject& platform);
  void SwapWith(Monster& other, engine::GameObject& platform);
  void MergeWith(Monster& other, engine::GameObject& platform);
  MonsterSpawner* Spawner() const;
};
