/*
 * Drives the panels mainly from the engine's enable and disable callbacks. Showing the model
 * container reads the catalogue's strongest monster at that moment, so the catalogue has to be
 * raised before the panel opens. The blockers share one flag, `draggable` in GameValues: showing
 * one clears it, and LetGo sets it again after asking the other blockers.
 */
#include "game/playground/new_monster_reveal.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "engine/ui/pointer_pass_through.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/turn_off_tool.h"

namespace {

constexpr int kFirstRevealWithAd = 3;

void MoveToLayer(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (int i = 0; i < object.childCount(); ++i) MoveToLayer(*object.GetChild(i), layer);
}

}  // namespace

void NewMonsterUIModelContainer::OnEnable() {
  // The old model goes before the catalogue is checked, so with no strongest monster the view ends
  // up empty.
  if (gameObject().childCount() > 0) world().Destroy(*gameObject().GetChild(0));
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  if (!catalogue || !catalogue->strongestMonster) {
    world().log().Write("Reveal: no strongest monster to show");
    return;
  }
  engine::GameObject& model =
      world().Instantiate(catalogue->strongestMonster->model, transform().position(), transform().rotation());
  model.transform().SetRotation(engine::Quaternion::Euler({0, 180, 0}));
  // Disabling the tool runs its OnDisable, which hides the model's props.
  if (auto* tool = model.GetComponent<TurnOffTool>()) tool->SetEnabled(false);
  model.SetParent(&gameObject());
  auto* animator = model.GetComponent<engine::Animator>();
  if (!animator) animator = &model.AddComponent<engine::Animator>();
  animator->controller = controller;
  animator->SetInteger("Dance", world().random().Range(0, kDances));
  // Layers are set object by object, so the whole model tree has to be moved.
  MoveToLayer(model, engine::Layers::NameToLayer(kCanvasCamLayer));
}

void NewMonsterInfor::Awake() { text = gameObject().GetComponent<engine::Text>(); }

void NewMonsterInfor::OnDisable() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  GameValues* values = GameValues::values.get();
  if (!catalogue || !values) return;
  if (catalogue->highestMonsterLevel >= kFirstRevealWithAd) values->RequestPacedInterstitial();
}

void BlockDragging::OnEnable() {
  dismissed_ = false;
  if (GameValues* values = GameValues::values.get()) values->draggable = false;
}

void BlockDragging::Update() {
  // Dismissal is polled; the flag keeps LetGo's search over the blockers from running again in
  // each later frame of the closing look.
  if (dismissed_ || !engine::LetsPointerThrough(gameObject())) return;
  dismissed_ = true;
  LetGo();
}

void BlockDragging::OnDisable() { LetGo(); }

bool BlockDragging::Blocks() const { return isActiveAndEnabled() && !engine::LetsPointerThrough(gameObject()); }

// Can run twice for one panel, at dismissal and at hiding. If another panel opened in between, the
// second call finds it blocking and leaves dragging off.
void BlockDragging::LetGo() {
  GameValues* values = GameValues::values.get();
  if (!values) return;
  for (const BlockDragging* other : world().FindObjectsOfType<BlockDragging>()) {
    if (other != this && other->Blocks()) return;
  }
  values->draggable = true;
}

void FirstMergeGuideMessage::Start() {
  // Checked once at start; a merge completed later does not hide the guide from here.
  if (QUORIN::ZQ::ZQ_GlobalRef::FirstMergeComplete(world())) gameObject().SetActive(false);
}

void HomeButton::OnClick() {
  if (GameValues* values = GameValues::values.get()) {
    // The save reads the field through the spawner, so it comes before the scene change.
    values->StorePlayTimeAndSave(MonsterCollections::instance.get(), spawner.get());
  }
  world().scenes().LoadScene(0);
}
