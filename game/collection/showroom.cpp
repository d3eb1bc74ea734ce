/*
 * Builds the collection grid and its 3D slots in step, then keeps the slots matched to what the
 * grid shows. AddToCollection takes the count of existing slots as the next entry number, and that
 * number ties together the slot, the button's name, the texture and the catalogue record. While
 * the grid is open, Update first sets which slots are visible and then gives models to newly
 * unlocked ones.
 */
#include "game/collection/showroom.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/collection/collection_names.h"
#include "game/collection/monster_basement.h"
#include "game/collection/monster_showcase.h"
#include "game/playground/monster_collections.h"

namespace names = collection_names;

namespace {

int HighestMonsterLevel() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  return catalogue ? catalogue->highestMonsterLevel : 0;
}

}  // namespace

void Showroom::Awake() {
  instance = this;
  // Entry numbers are read off this list's size, so numbering starts at 0 only if it is empty.
  monsters.clear();
}

void Showroom::Start() { CopyAllies(); }

void Showroom::CopyAllies() {
  // A filled copy is kept, so Start and AddToCollection can both call this in either order; an
  // empty one is tried again on the next call.
  if (!allies.empty()) return;
  if (const MonsterCollections* catalogue = MonsterCollections::instance.get()) allies = catalogue->allies;
}

void Showroom::AddToCollection() {
  // The catalogue restores the collection on its first frame, which may come before
  // this component's start.
  CopyAllies();
  const std::size_t entry = monsters.size();
  engine::GameObject* list = collectionList.get();
  // Nothing has been appended yet, so a refused call uses up no entry number.
  if (entry >= allies.size() || !list) {
    world().log().Write("Collection: no " + std::string(list ? "catalogue record" : "grid") + " for entry " +
                        std::to_string(entry));
    return;
  }
  const Ally& ally = allies[entry];
  const int column = static_cast<int>(entry) % kButtonsPerRow;
  const int rowNumber = static_cast<int>(entry) / kButtonsPerRow;

  // The slot, laid out in the slot space as its button is in the grid.
  engine::GameObject& slot =
      world().Instantiate(monsterTemplate, transform().position(), transform().rotation(), &gameObject());
  // Subtracting 1 centres the three columns on x = 0. Entry 7 has column 1 and row 2, which puts
  // it at x = 0, z = -2 * UNIT_HEIGHT.
  slot.transform().SetLocalPosition(
      {UNIT_WIDTH * static_cast<float>(column - 1), 0, -UNIT_HEIGHT * static_cast<float>(rowNumber)});
  monsters.emplace_back(&slot);
  // Grows together with monsters, because FillUnlockedSlots indexes both by entry.
  filled_.push_back(false);
  // The same texture goes to the slot and to the button's view below, which is how the 3D model
  // appears in the grid. Entries beyond the list get none.
  const std::optional<engine::RenderTexture> texture =
      entry < renderTextures.size() ? std::optional(renderTextures[entry]) : std::nullopt;
  if (auto* basement = slot.GetComponent<MonsterBasement>()) basement->targetTexture = texture;

  // Entries 0, 3, 6 and so on open a new row, which becomes the last child and so receives the
  // button created next.
  if (list->childCount() == 0 || list->GetChild(list->childCount() - 1)->childCount() >= kButtonsPerRow) {
    world().Instantiate(row, *list);
  }
  engine::GameObject& button = world().Instantiate(btnMonster, *list->GetChild(list->childCount() - 1));
  if (engine::GameObject* picture = button.GetChild(names::kButtonPicture)) {
    if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = ally.image;
    if (engine::GameObject* label = picture->GetChild(names::kNameLabel)) {
      if (auto* text = label->GetComponent<engine::Text>()) text->text = ally.name;
    }
    if (engine::GameObject* view = picture->GetChild(names::kSlotView)) {
      if (auto* raw = view->GetComponent<engine::RawImage>()) raw->texture = texture;
    }
  }
  // MonsterShowcase::OnClick reads the entry number back from this name, so it has to stay a plain
  // number.
  button.SetName(std::to_string(entry));
  if (auto* tap = button.GetComponent<engine::Button>()) {
    tap->onClick.AddListener([showcase = monsterContainer] {
      if (MonsterShowcase* target = showcase.get()) target->OnClick();
    });
  }
}

void Showroom::Update() {
  engine::GameObject* list = collectionList.get();
  if (!list || !list->activeInHierarchy()) {
    if (!slotsHidden_) ShowSlots(false);
    slotsHidden_ = true;
    return;
  }
  slotsHidden_ = false;
  CheckRows();
  FillUnlockedSlots();
}

void Showroom::ShowSlots(bool shown) {
  for (const auto& slot : monsters) {
    if (engine::GameObject* object = slot.get()) object->SetActive(shown);
  }
}

// Every row but the last is shown only while its position lies inside the viewport;
// the last row's slots stay shown with the grid. Each slot is set once, to where it ends.
void Showroom::CheckRows() {
  // Update calls this only after finding the list, hence no null check here.
  engine::GameObject* list = collectionList.get();
  const engine::ScrollRect* scroll = scrollRect.get();
  const engine::RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
  const int rows = list->childCount();
  for (std::size_t entry = 0; entry < monsters.size(); ++entry) {
    engine::GameObject* slot = monsters[entry].get();
    if (!slot) continue;
    const int rowNumber = static_cast<int>(entry) / kButtonsPerRow;
    bool shown = true;
    // Without a viewport no row is tested and the slots stay shown; a tested row that has no
    // RectTransform counts as out of view.
    if (rowNumber < rows - 1 && viewport) {
      const auto* rowRect = list->GetChild(rowNumber)->GetComponent<engine::RectTransform>();
      shown = rowRect && viewport->screenRect().Contains(rowRect->screenPosition());
    }
    slot->SetActive(shown);
  }
}

void Showroom::FillUnlockedSlots() {
  // Level 5 unlocks entries 0 to 4, or fewer if fewer slots exist. A negative level is raised to 0
  // before the cast, which would otherwise turn it into a huge count.
  const std::size_t unlocked = std::min(monsters.size(), static_cast<std::size_t>(std::max(0, HighestMonsterLevel())));
  for (std::size_t entry = 0; entry < unlocked; ++entry) {
    if (filled_[entry]) continue;
    engine::GameObject* slot = monsters[entry].get();
    auto* basement = slot ? slot->GetComponent<MonsterBasement>() : nullptr;
    // The entry stays unfilled, so it is tried again next frame.
    if (!basement) continue;
    basement->MakeModel(allies[entry]);
    filled_[entry] = true;
  }
}
