/*
 * Small handlers that act when their object is enabled, disabled or clicked, with no work per
 * frame.
 */
#include "game/collection/collection_widgets.h"

#include <string>

#include "game/playground/monster_collections.h"

// The count is a snapshot: a level reached while the counter is on screen appears the next time it
// is enabled.
void MonsterCount::OnEnable() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  engine::Text* label = text.get();
  if (!catalogue || !label) return;
  label->text =
      "Unlocked: " + std::to_string(catalogue->highestMonsterLevel) + "/" + std::to_string(catalogue->allies.size());
}

void CollectionButton::Onclick() {
  if (engine::GameObject* screen = canvas.get()) screen->SetActive(true);
}

void ActiveMonsterCamera::OnEnable() {
  if (engine::GameObject* container = monsterContainer.get()) container->SetActive(true);
}

void ActiveMonsterCamera::OnDisable() {
  if (engine::GameObject* container = monsterContainer.get()) container->SetActive(false);
}
