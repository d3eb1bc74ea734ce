/*
 * Takes its entry number from the parent button's name in Start, then compares it with the
 * catalogue's highest level each frame and switches the overlay, name and picture to match.
 */
#include "game/collection/collection_item.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/collection/collection_names.h"
#include "game/collection/entry_number.h"
#include "game/playground/monster_collections.h"

namespace names = collection_names;

namespace {
constexpr const char* kLockedName = "???";
}

// Entry numbers start at 0, so a highest level of 3 opens entries 0, 1 and 2. Without a catalogue
// every entry is locked.
bool CollectionItem::locked() const {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  return !catalogue || level >= catalogue->highestMonsterLevel;
}

void CollectionItem::Start() {
  const engine::GameObject* button = gameObject().parent();
  const std::optional<int> entry = button ? EntryNumber(button->name()) : std::nullopt;
  if (!entry) world().log().Write("Collection: the button '" + (button ? button->name() : "") + "' names no entry");
  // A button without a number is logged and then treated as entry 0.
  level = entry.value_or(0);
  if (const engine::GameObject* label = gameObject().GetChild(names::kNameLabel)) {
    // The real name has to be read here, before the first Update can overwrite the label with the
    // locked text.
    if (const auto* text = label->GetComponent<engine::Text>()) oldText = text->text;
  }
  image = gameObject().GetComponent<engine::Image>();
}

void CollectionItem::Update() {
  const bool closed = locked();
  if (engine::GameObject* overlay = gameObject().GetChild(names::kLockOverlay)) overlay->SetActive(closed);
  if (engine::GameObject* label = gameObject().GetChild(names::kNameLabel)) {
    if (auto* text = label->GetComponent<engine::Text>()) text->text = closed ? kLockedName : oldText;
  }
  // Disables the image component and not its object, whose children include the overlay and the
  // label.
  if (engine::Image* picture = image.get()) picture->SetEnabled(!closed);
}
