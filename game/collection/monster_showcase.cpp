/*
 * Shows the entry a tapped grid button stands for: the selected object's name gives an entry
 * number, and that entry's model replaces whatever hung under this object. Entries count from 0
 * while catalogue levels count from 1, so entry 4 is level 5.
 */
#include "game/collection/monster_showcase.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "game/collection/collection_names.h"
#include "game/collection/dance_pose.h"
#include "game/collection/entry_number.h"
#include "game/playground/monster_collections.h"
#include "game/playground/turn_off_tool.h"

void MonsterShowcase::OnClick() {
  const engine::GameObject* selected = world().currentSelected();
  const std::optional<int> entry = selected ? EntryNumber(selected->name()) : std::nullopt;
  if (!entry) {
    world().log().Write("Collection: the selected object '" + (selected ? selected->name() : std::string()) +
                        "' names no entry");
    return;
  }
  ChangeModel(*entry);
}

void MonsterShowcase::ChangeModel(int index) {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  // Both checks come before the children are destroyed, so a refused entry leaves the present
  // model standing. Entry 4 passes only once highestMonsterLevel is 5 or more.
  if (!catalogue || index < 0 || catalogue->highestMonsterLevel < index + 1) return;
  if (!catalogue->HasLevel(index + 1)) return;
  for (engine::GameObject* child : gameObject().children()) world().Destroy(*child);

  const Ally& ally = catalogue->AllyOfLevel(index + 1);
  if (ally.model) {
    engine::GameObject& model =
        world().Instantiate(ally.model, transform().position(), transform().rotation(), &gameObject());
    if (auto* tool = model.GetComponent<TurnOffTool>()) tool->SetEnabled(false);
    // Half a turn about y, taken from this object's own angles rather than the model's.
    model.transform().SetEulerAngles(transform().eulerAngles() + engine::Vector3{0, 180, 0});
    if (auto* animator = model.GetComponent<engine::Animator>()) {
      animator->controller = controller;
      world().log().Write("ugasda");
      animator->SetInteger("Dance", world().random().Range(0, DancePose::kDances));
    }
    SetLayerRecursively(model, engine::Layers::NameToLayer(collection_names::kCanvasCamLayer));
  }
  // Reached for a record without a model too, so the screen then opens with the old model gone.
  if (engine::GameObject* screen = showcaseCanvas.get()) screen->SetActive(true);
}
