#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_rect.h"
#include "game/playground/collection_entries.h"
#include "game/playground/monster_records.h"

class MonsterShowcase;

// The collection browser's grid and its 3D slots: one grid button and one slot per
// catalogue record, in ladder order, three buttons to a row. While the grid is shown,
// a slot is shown only while its row lies inside the scroll view; every unlocked slot
// holds its monster's model. Locked or not is read from the catalogue every frame.
class Showroom : public engine::Component, public CollectionEntries {
 public:
  static constexpr int kButtonsPerRow = 3;

  static inline engine::Ref<Showroom> instance;  // set on wake

  std::vector<engine::Ref<engine::GameObject>> monsters;  // the slots, by entry
  engine::ObjectTemplate monsterTemplate;                 // a slot
  engine::Ref<engine::GameObject> collectionList;         // the grid content; its children are rows
  engine::ObjectTemplate row;
  engine::ObjectTemplate btnMonster;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<MonsterShowcase> monsterContainer;      // hears the button taps
  std::vector<engine::RenderTexture> renderTextures;  // one per entry: what its slot's camera draws into
  float UNIT_HEIGHT = 1;                              // one grid row in the slot space (along -z)
  float UNIT_WIDTH = 1;                               // one grid column in the slot space (along x)
  std::vector<Ally> allies;                           // the catalogue's ladder, copied at start

  // Appends the entry for the next entry number: its slot and its grid button.
  void AddToCollection() override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CopyAllies();
  void ShowSlots(bool shown);
  void CheckRows();
  void FillUnlockedSlots();

  std::vector<bool> filled_;  // by entry: the slot holds its model
  // The grid is closed and every slot hidden: nothing to do until it opens again.
  bool slotsHidden_ = false;
};
