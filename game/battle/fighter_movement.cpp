/*
 * Walks a model toward its opponent and forwards animation moments to BattleField. Awake finds the
 * button and the controller and has to run before OnEnable, which subscribes to that button. Begin
 * clears `stop`; Update walks until the fighters are close enough and sets it again. The two
 * subclasses differ in target tag, height handling and the controller methods their operations
 * call.
 */
#include "game/battle/fighter_movement.h"

#include "engine/core/world.h"
#include "game/battle/battle_field.h"
#include "game/battle/battle_names.h"

namespace {
constexpr float kStandingDistance = 1;
}  // namespace

FighterMovement::FighterMovement(const char* targetTag, bool keepOwnHeight)
    : targetTag_(targetTag), keepOwnHeight_(keepOwnHeight) {}

void FighterMovement::Awake() {
  stop = true;
  if (engine::GameObject* button = world().FindWithTag(battle_names::kAttackButtonTag)) {
    attackButton = button->GetComponent<Subject>();
  }
  if (engine::GameObject* field = world().Find(battle_names::kBattleField)) {
    battleField = field->GetComponent<BattleField>();
  }
}

void FighterMovement::OnEnable() { subscription_.Subscribe(this, {attackButton}); }

void FighterMovement::OnDisable() { subscription_.Unsubscribe(this); }

void FighterMovement::OnNotify(GameAction action) {
  if (action == GameAction::Begin) stop = false;
}

void FighterMovement::Update() {
  if (stop) return;
  // Looked up again each frame while walking; if the tag is not found, the last target stays in
  // use.
  if (engine::GameObject* found = world().FindWithTag(targetTag_)) target = found;
  if (!target) return;
  engine::Transform& own = transform();
  const engine::Vector3 from = own.position();
  engine::Vector3 to = target->transform().position();
  // Both fighters walk, so from 3 units apart at 0.4 each they close 0.8 a second and stop after
  // about 2.5 s.
  if (engine::Vector3::Distance(from, to) <= kStandingDistance) {
    stop = true;
    return;
  }
  // Levels the goal, so the ally neither rises nor sinks on its way; the opponent heads for the
  // ally's full position.
  if (keepOwnHeight_) to.y = from.y;
  own.SetPosition(engine::Vector3::MoveTowards(from, to, speed * world().clock().deltaTime()));
}

AllyMovement::AllyMovement() : FighterMovement(battle_names::kEnemyTag, true) {
  auto punch = [this] {
    if (battleField) battleField->AllyPunch();
  };
  // Two operation names lead to the same punch, so animations may use either.
  DefineOperation("Attack", punch);
  DefineOperation("hit", punch);
  DefineOperation("AllyKick", [this] {
    if (battleField) battleField->AllyKick();
  });
  DefineOperation("FinishHim", [this] {
    if (battleField) battleField->PlayerFinish();
  });
}

EnemyMovement::EnemyMovement() : FighterMovement(battle_names::kAllyTag, false) {
  auto punch = [this] {
    if (battleField) battleField->EnemyAttack();
  };
  DefineOperation("Attack", punch);
  DefineOperation("hit", punch);
  DefineOperation("FinishHim", [this] {
    if (battleField) battleField->EnemyFinish();
  });
}
