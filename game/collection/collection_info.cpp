/*
 * Fills the info panel from the monster catalogue. Enabling the panel takes the entry from the
 * name of the selected object, while the arrows step the index and also swap the showcase model.
 * Entries count from 0 and levels from 1, so entry n shows the ally of level n + 1.
 */
#include "game/collection/collection_info.h"

#include <string>

#include "engine/core/world.h"
#include "game/collection/entry_number.h"
#include "game/collection/monster_showcase.h"
#include "game/core/game_values.h"
#include "game/core/notation.h"
#include "game/playground/monster.h"
#include "game/playground/monster_collections.h"

namespace {

int HighestMonsterLevel() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  return catalogue ? catalogue->highestMonsterLevel : 0;
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* target = label.get()) target->text = std::move(text);
}

}  // namespace

// Relies on the pressed grid button still being the current selection when the panel is enabled. A
// name that is no number keeps the previous index, so the panel reopens on the entry last shown.
void CollectionInfo::OnEnable() {
  const engine::GameObject* selected = world().currentSelected();
  const std::string name = selected ? selected->name() : std::string();
  world().log().Write(name);
  if (const std::optional<int> entry = EntryNumber(name)) {
    index = *entry;
  } else {
    world().log().Write("Collection: the selected object '" + name + "' names no entry; showing entry " +
                        std::to_string(index));
  }
  if (const GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get());
  SetInfo(index);
}

void CollectionInfo::SetInfo(int entry) {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  // A level the catalogue lacks leaves the labels as they were.
  if (!catalogue || !catalogue->HasLevel(entry + 1)) return;
  const Ally& ally = catalogue->AllyOfLevel(entry + 1);
  const GameValues* values = GameValues::values.get();
  // Without a record the current income is worked out as for income level 1.
  const int incomeLevel = values ? values->incomeLevel : 1;
  const double factor = IncomeFactor(incomeLevel);
  SetLabel(nameText, ally.name);
  SetLabel(level, "LVL." + std::to_string(ally.level));
  SetLabel(baseGold, GameValues::FormatNumber(ally.income));
  SetLabel(current, GameValues::FormatNumber(ally.income * factor));
  SetLabel(hp, FigureText(ally.hp, std::to_string(ally.hp)));
  SetLabel(atk, FigureText(ally.atk, std::to_string(ally.atk)));
}

void CollectionInfo::Update() {
  if (engine::GameObject* arrow = left.get()) arrow->SetActive(index != 0);
  // With highest level 5 the last open entry is index 4, where 4 + 1 equals 5 and the arrow goes.
  if (engine::GameObject* arrow = right.get()) arrow->SetActive(HighestMonsterLevel() != index + 1);
}

void CollectionInfo::OnClickRight() {
  // The same limit as the arrow's, checked again here because Step itself checks no bounds.
  if (index < HighestMonsterLevel() - 1) Step(1);
}

void CollectionInfo::OnClickLeft() {
  if (index > 0) Step(-1);
}

// Callers must have made sure that the new index is in range. The panel and the showcase are given
// the same index to keep them on one entry.
void CollectionInfo::Step(int by) {
  index += by;
  SetInfo(index);
  if (MonsterShowcase* showcase = monsterShowcase.get()) showcase->ChangeModel(index);
  if (const GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get());
}
