#include "game/playground/monster.h"
#include "game/core/player_statistics.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/interface_events.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/float_formula.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/playground/effect.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/ui/x_button.h"

namespace {

using namespace playground_names;

constexpr float kDragRayLength = 100;
constexpr float kDragLift = 0.5f;        // above the platform under the pointer
constexpr float kEffectLift = 0.1f;      // effects sit just above the monster's feet
constexpr float kModelOffsetZ = -0.25f;  // the model stands a little behind the centre
constexpr float kCheckSeconds = 0.2f;
constexpr float kSamePlaceSquared = 1e-10f;

MonsterCollections& Catalogue() {
  MonsterCollections* collections = MonsterCollections::instance.get();
  if (!collections) throw std::logic_error("the playground has no MonsterCollections");
  return *collections;
}

void SetChildActive(engine::GameObject& object, int index, bool active) {
  if (engine::GameObject* child = object.GetChild(index)) child->SetActive(active);
}

void PlaceOn(engine::GameObject& monster, engine::GameObject& platform) {
  monster.transform().SetPosition(platform.transform().position());
  monster.SetParent(&platform);
}

engine::Vector3 EffectPoint(const engine::Transform& transform) {
  return transform.position() + engine::Vector3::up() * kEffectLift;
}

// The level weaker monsters rise to. A saved spawn level past the top of the ladder (a
// save written with a longer one) lifts them to the top record, once, not every frame.
int SpawnLevel(const GameValues& values) {
  return std::min(values.monsterLevel, static_cast<int>(Catalogue().allies.size()));
}

}  // namespace

float IncomeFactor(int incomeLevel) { return incomeLevel == 1 ? 1.0f : static_cast<float>(incomeLevel) * 0.05f + 1.0f; }

// --- start-up and frame tick ---------------------------------------------------------

void Monster::Start() {
  interactable = true;
  gameManager = world().Find(kGameManager);
  // A creator may have chosen the level (a restore) or the record (an auto-merge).
  if (!body) body = &Catalogue().AllyOfLevel(level);
  BuildModel();
  newMonsterCanvas = world().Find(kNewMonsterUI);
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  const engine::AudioClips& clips = world().Service<engine::AudioClips>();
  mergeSucess = clips.Load("Audio/Merge Success");
  mergeFail = clips.Load("Audio/Merge Fail");

  const GameValues* values = GameValues::values.get();
  if (values && level < SpawnLevel(*values)) RiseTo(SpawnLevel(*values));
}

void Monster::Update() {
  // A start-up that failed (no catalogue) left no record to act on.
  if (!body) return;
  level = body->level;
  const GameValues* values = GameValues::values.get();
  if (values && level < SpawnLevel(*values)) {
    // A spawn-level upgrade lifts every weaker monster, without a reveal panel.
    RiseTo(SpawnLevel(*values));
    // Turned as the merge effect is, so both read alike on the field.
    ShowEffect(world(), vfx_upgrade, EffectPoint(transform()), vfx_Merge.rotation);
    world().log().Write("levelUp!!");
  }
  income = body->income;
  Drag();
  income *= IncomeFactor(values ? values->incomeLevel : 1);
}

void Monster::OnPointerEnter() { mouseOver = true; }

void Monster::OnPointerExit() { mouseOver = false; }

void Monster::RiseTo(int newLevel) {
  body = &Catalogue().AllyOfLevel(newLevel);
  level = newLevel;
  Catalogue().RaiseHighestMonsterLevel(level);
  DestroyModel();
  BuildModel();
}

engine::GameObject& Monster::BuildModel() {
  const engine::Vector3 at = transform().position() + engine::Vector3{0, 0, kModelOffsetZ};
  engine::GameObject& model = world().Instantiate(body->model, at, engine::Quaternion::identity());
  model.transform().Rotate({0, 180, 0});
  model.SetParent(&gameObject());
  return model;
}

void Monster::DestroyModel() {
  if (engine::GameObject* model = gameObject().GetChild(kModel)) world().Destroy(*model);
}

// --- drag --------------------------------------------------------------------------

void Monster::Drag() {
  const engine::Input& input = world().input();
  // Without a press, a hold of this monster or a release nothing below acts: most
  // frames every monster leaves here.
  if (!input.GetMouseButtonDown() && !input.GetMouseButtonUp() && !(draggable && input.GetMouseButton())) return;
  const GameValues* values = GameValues::values.get();
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!values || !values->draggable || !interactable || !camera) {
    // A drag cut off by a panel still ends with its release: an armed monster left
    // behind would jump to the pointer on the next press and hold up every other drag.
    if (draggable && input.GetMouseButtonUp()) EndDrag();
    return;
  }

  // A press that went to a button belongs to the interface, not to the field, and one
  // monster is dragged at a time.
  if (input.GetMouseButtonDown() && mouseOver && !PressTakenByInterface() && !AnotherMonsterDragged()) {
    positionBeforeDrag = transform().position();
    draggable = true;
  }
  // The ray only for the held monster: every monster runs this every frame.
  if (input.GetMouseButton() && draggable) Hold(camera->ScreenPointToRay(input.mousePosition()));
  if (input.GetMouseButtonUp()) Release();
}

bool Monster::PressTakenByInterface() const {
  return world().Service<engine::InterfaceEvents>().PointerCapturedByInterface();
}

bool Monster::AnotherMonsterDragged() const {
  for (engine::GameObject* object : world().FindGameObjectsWithTag(kMonsterTag)) {
    const Monster* other = object->GetComponent<Monster>();
    if (other && other != this && other->draggable) return true;
  }
  return false;
}

void Monster::Hold(const engine::Ray& ray) {
  beingDragged = true;
  hit = world().Service<engine::Physics>().Raycast(ray, kDragRayLength, platformLayer);
  if (hit) transform().SetPosition(hit->point + engine::Vector3::up() * kDragLift);

  // Merge markers stay up until the release once shown; swap markers follow the pointer.
  for (engine::GameObject* object : world().FindGameObjectsWithTag(kMonsterTag)) {
    const Monster* other = object->GetComponent<Monster>();
    if (other && other != this && other->level == level && other->interactable) {
      SetChildActive(*object, kMergeMarker, true);
    }
    SetChildActive(*object, kSwapMarker, false);
  }
  Monster* target = MonsterUnderPointer();
  if (target && target->level != level && target->interactable) {
    SetChildActive(target->gameObject(), kSwapMarker, true);
  }
}

void Monster::Release() {
  if (draggable) {
    for (engine::GameObject* object : world().FindGameObjectsWithTag(kMonsterTag)) {
      SetChildActive(*object, kMergeMarker, false);
      SetChildActive(*object, kSwapMarker, false);
    }
    DecideRelease();
  }
  EndDrag();
}

void Monster::EndDrag() {
  draggable = false;
  beingDragged = false;
  StartCoroutine(CheckPosision());
}

Monster* Monster::MonsterUnderPointer() const {
  const engine::GameObject* platform = hit ? hit->gameObject.get() : nullptr;
  const engine::GameObject* standing = platform ? platform->GetChild(kStandingMonster) : nullptr;
  return standing ? standing->GetComponent<Monster>() : nullptr;
}

// Decided from the cast of the last held frame.
void Monster::DecideRelease() {
  engine::GameObject* platform = hit ? hit->gameObject.get() : nullptr;
  if (!platform) {
    GoBack();
    ShowEffect(world(), vfx_Smoke, positionBeforeDrag);
    return;
  }
  if (platform->childCount() == 0 || platform == gameObject().parent()) {
    MoveTo(*platform);
    return;
  }
  Monster* other = MonsterUnderPointer();
  if (!other || !other->interactable) {
    // The target is in an auto-merge.
    GoBack();
  } else if (other->level != level) {
    SwapWith(*other, *platform);
  } else if (!Catalogue().HasLevel(level + 1)) {
    // Two monsters of the top level have no record to become.
    GoBack();
    if (const GameValues* values = GameValues::values.get()) {
      values->PlaySound(audioSource.get(), mergeFail);
    }
  } else {
    MergeWith(*other, *platform);
  }
  StartCoroutine(CheckModel());
}

void Monster::GoBack() { transform().SetPosition(positionBeforeDrag); }

void Monster::MoveTo(engine::GameObject& platform) {
  PlaceOn(gameObject(), platform);
  ShowEffect(world(), vfx_Smoke, transform().position());
  if (const GameValues* values = GameValues::values.get(); values && gameManager) {
    values->PlaySound(gameManager->GetComponent<engine::AudioSource>());
  }
  if (MonsterSpawner* spawner = Spawner()) spawner->Remap();
}

void Monster::SwapWith(Monster& other, engine::GameObject& platform) {
  if (const GameValues* values = GameValues::values.get()) {
    values->PlaySound(audioSource.get(), mergeFail);
  }
  if (engine::GameObject* home = gameObject().parent()) PlaceOn(other.gameObject(), *home);
  PlaceOn(gameObject(), platform);
  ShowEffect(world(), vfx_Smoke, transform().position());
  // Both platforms stay occupied: the list needs no rebuild.
}

void Monster::MergeWith(Monster& other, engine::GameObject& platform) {
  MonsterCollections& collections = Catalogue();
  world().Destroy(other.gameObject());
  transform().SetPosition(platform.transform().position());
  body = &collections.AllyOfLevel(level + 1);
  level = body->level;

  GameValues* values = GameValues::values.get();
  // Each level's bonus is 3.2 times the one below; a level-2 monster pays 52.
  const double bonus = FloatPowerTimes(3.2f, static_cast<float>(level - 2), 52);
  values->gold += bonus;
  player_statistics::Count(world(), player_statistics::kMerges);
  if (collections.RaiseHighestMonsterLevel(level)) {
    if (engine::GameObject* reveal = newMonsterCanvas ? newMonsterCanvas->GetChild(kRevealPanel) : nullptr) {
      ShowPopup(*reveal);
    }
    QUORIN::ZQ::ZQ_GlobalRef::OnMergeComplete(world());
  }

  DestroyModel();
  engine::GameObject& model = BuildModel();
  gameObject().SetParent(&platform);
  ShowEffect(world(), vfx_Merge, EffectPoint(transform()));
  mergeFeedback.Show(world(), transform().position(), bonus, model);
  if (MonsterSpawner* spawner = Spawner()) spawner->Remap();
  mergeFeedback.PlaySound(*values, audioSource.get(), mergeSucess, level);
}

MonsterSpawner* Monster::Spawner() const { return gameManager ? gameManager->GetComponent<MonsterSpawner>() : nullptr; }

// --- clean-up routines -------------------------------------------------------------

engine::Routine Monster::CheckModel() {
  co_await engine::WaitForSeconds{kCheckSeconds};
  if (gameObject().childCount() > kModel + 1) DestroyModel();
}

engine::Routine Monster::CheckPosision() {
  co_await engine::WaitForSeconds{kCheckSeconds};
  const engine::Vector3 here = transform().position();
  for (const engine::GameObject* platform : world().FindGameObjectsWithTag(kPlatformTag)) {
    const engine::Vector3 offset = here - platform->transform().position();
    if (engine::Vector3::Dot(offset, offset) < kSamePlaceSquared) co_return;
  }
  transform().SetPosition(positionBeforeDrag);
}
