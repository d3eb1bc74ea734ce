/*
 * Manages one showroom slot through fixed child positions. Awake finds the texts and the
 * collection screen, Start hands the render texture to the slot's camera, and MakeModel fills the
 * slot. Update then shows or hides the model and pedestal with the screen.
 */
#include "game/collection/monster_basement.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "game/collection/collection_names.h"
#include "game/collection/entry_number.h"
#include "game/core/game_values.h"

namespace names = collection_names;

namespace {

engine::TextMesh* TextUnder(const engine::GameObject* parent, int index) {
  const engine::GameObject* child = parent ? parent->GetChild(index) : nullptr;
  return child ? child->GetComponent<engine::TextMesh>() : nullptr;
}

}  // namespace

void MonsterBasement::Awake() {
  const engine::GameObject* cameraHolder = gameObject().GetChild(names::kSlotCamera);
  income = TextUnder(cameraHolder, names::kSlotIncomeText);
  level = TextUnder(cameraHolder, names::kSlotLevelText);
  // A screen assigned beforehand is kept; otherwise it is the first child of the collection
  // interface, if there is one.
  if (!canvas) {
    if (engine::GameObject* ui = world().Find(names::kCollectionUI); ui && ui->childCount() > 0) {
      canvas = ui->GetChild(0);
    }
  }
}

void MonsterBasement::Start() {
  if (!targetTexture) return;
  engine::GameObject* cameraHolder = gameObject().GetChild(names::kSlotCamera);
  if (auto* camera = cameraHolder ? cameraHolder->GetComponent<engine::Camera>() : nullptr) {
    camera->targetTexture = targetTexture;
  }
}

engine::Vector3 MonsterBasement::ModelPosition() const {
  return transform().position() + engine::Vector3{0, 0, kModelForward};
}

void MonsterBasement::Update() {
  // An empty slot lacks the fourth child, so this check must come before the model and pedestal
  // are used below without null checks.
  if (gameObject().childCount() != names::kSlotChildrenWithModel) return;
  const engine::GameObject* screen = canvas.get();
  const bool shown = screen && screen->activeInHierarchy();
  engine::GameObject* model = gameObject().GetChild(names::kSlotModel);
  gameObject().GetChild(names::kSlotPedestal)->SetActive(shown);
  model->SetActive(shown);
  // Set again every frame while shown, so the model follows the slot and any other change to its
  // position is overridden.
  if (shown) model->transform().SetPosition(ModelPosition());
}

// Can be called again to refill a slot: the old model is destroyed first. A record without a model
// still gets its texts written.
void MonsterBasement::MakeModel(const Ally& ally) {
  if (engine::GameObject* old = gameObject().GetChild(names::kSlotModel)) world().Destroy(*old);
  const engine::GameObject* stand = gameObject().GetChild(names::kSlotStand);
  // Without a stand the model takes the slot's own rotation.
  const engine::Quaternion rotation = stand ? stand->transform().rotation() : transform().rotation();
  if (ally.model) world().Instantiate(ally.model, ModelPosition(), rotation, &gameObject());
  // Has to follow the instantiation so that the new model is moved too. The whole slot changes
  // layer, and a negative layer number leaves it as it is.
  SetLayerRecursively(gameObject(), engine::Layers::NameToLayer(names::kCanvasCamLayer));
  if (engine::TextMesh* text = income.get()) text->text = GameValues::FormatNumber(ally.income);
  if (engine::TextMesh* text = level.get()) text->text = std::to_string(ally.level);
}
