/*
 * Runs one fight from the messages it observes: Battle loads records, health and models, Begin
 * starts the walk-in animation, Attack the fighting one together with a routine that stores
 * damage. Hits come in through AllyPunch, AllyKick and EnemyAttack, which lower health but decide
 * nothing; Update checks the health once a frame, sets `finish` and `outcome_` and triggers the
 * closing animations. PlayerFinish and EnemyFinish then announce the result and run slow motion,
 * jingle and camera zoom as routines.
 */
#include "game/battle/battle_field.h"
#include "game/core/player_statistics.h"

#include <cstdio>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/render/layers.h"
#include "game/battle/battle_names.h"
#include "game/battle/enemy_ladder.h"
#include "game/battle/fighter_movement.h"
#include "game/core/game_values.h"
#include "game/core/notation.h"
#include "game/playground/monster_collections.h"
#include "game/playground/turn_off_tool.h"

namespace {

namespace names = battle_names;

// Counted in frames, not seconds: a full gauge left alone is empty after 250 frames.
constexpr float kGaugeDrainPerFrame = 0.004f;
constexpr float kTapPower = 0.13f;
constexpr float kFireLevel1 = 0.4f;
constexpr float kFireLevel2 = 0.8f;
constexpr float kStoreStepSeconds = 0.01f;
constexpr float kStorePerStep = 500;  // attack / 500 stored a step by each routine
constexpr float kPunchShare = 0.125f;
constexpr float kSlowMotion = 0.2f;
constexpr float kJingleDelay = 0.5f;
constexpr float kSlowMotionSeconds = 0.5f;
// Steps times degrees must come to the same for both zooms, here 25 * 0.8 = 50 * 0.4 = 20 degrees;
// otherwise the camera would keep a changed field of view after a fight.
constexpr int kZoomInSteps = 25;
constexpr float kZoomInDegrees = 0.8f;
constexpr int kZoomOutSteps = 50;
constexpr float kZoomOutDegrees = 0.4f;
constexpr float kZoomOutStepSeconds = 0.01f;

enum AnimationState { kWalkIn = 1, kFighting = 2, kLost = 3, kWon = 4 };

std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

std::string NoDecimals(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

// The hit effects are the central record's templates.
const engine::ObjectTemplate& AllyHitEffect() {
  static const engine::ObjectTemplate none;
  return GameValues::values ? GameValues::values->allyHit : none;
}

const engine::ObjectTemplate& EnemyHitEffect() {
  static const engine::ObjectTemplate none;
  return GameValues::values ? GameValues::values->enemyHit : none;
}

engine::Animator* AnimatorOf(engine::GameObject* model) {
  return model ? model->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void BattleField::Start() {
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  instance = this;
}

void BattleField::OnEnable() { subscription_.Subscribe(this, {battleButton, attackButton, winScreen}); }

void BattleField::OnDisable() { subscription_.Unsubscribe(this); }

void BattleField::OnNotify(GameAction action) {
  switch (action) {
    case GameAction::Battle:
      SetUpBattle();
      break;
    case GameAction::Begin:
      UpdateAnimation(kWalkIn);
      break;
    case GameAction::Attack:
      UpdateAnimation(kFighting);
      // Each Attack starts one more routine, and those running together feed the same stores: two
      // of them double the rate.
      StartCoroutine(CongDonDame());
      break;
    default:
      break;
  }
}

// --- setup ---------------------------------------------------------------------

void BattleField::SetUpBattle() {
  // Clears the last decision first, since a `finish` left set would make Update return before it
  // shows or judges the new fight.
  finish = false;
  outcome_ = Outcome::Undecided;
  GetMonsters();
  enemyHp = maxEnemy = static_cast<float>(enemy.hp);
  allyHp = maxAlly = static_cast<float>(ally.hp);
  // The old models go before MakeModel adds new ones, because AllyModel and EnemyModel know a
  // model just by its position as child 1. A side that holds no more than its marker has nothing
  // to destroy.
  for (int side : {names::kAllySide, names::kEnemySide}) {
    engine::GameObject* holder = gameObject().GetChild(side);
    if (holder && holder->childCount() > 1) world().Destroy(*holder->GetChild(names::kSideModel));
  }
  MakeModel(ally, enemy);
}

void BattleField::GetMonsters() {
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  const GameValues* values = GameValues::values.get();
  if (!catalogue || !values) {
    world().log().Write("BattleField: no catalogue or game values to pick the fighters from");
    return;
  }
  if (catalogue->strongestMonster) ally = *catalogue->strongestMonster;
  enemy = OpponentOfBattle(catalogue->enemies, values->currentBattle);
}

void BattleField::MakeModel(const Ally& allyRecord, const Enemy& enemyRecord) {
  struct Placement {
    int side;
    const Character* record;
    const char* tag;
    bool isAlly;
  };
  for (const Placement& p : {Placement{names::kAllySide, &allyRecord, names::kAllyTag, true},
                             Placement{names::kEnemySide, &enemyRecord, names::kEnemyTag, false}}) {
    engine::GameObject* holder = gameObject().GetChild(p.side);
    if (!holder || !p.record->model) continue;
    engine::GameObject* marker = holder->GetChild(names::kSideMarker);
    const engine::Quaternion rotation = marker ? marker->transform().rotation() : holder->transform().rotation();
    engine::GameObject& model = world().Instantiate(p.record->model, holder->transform().position(), rotation);
    model.SetParent(holder);
    model.SetTag(p.tag);
    // Switched off but kept, because ShowFireEffects still reads its fire lists.
    if (auto* tool = model.GetComponent<TurnOffTool>()) tool->SetEnabled(false);
    if (auto* animator = model.GetComponent<engine::Animator>()) animator->controller = animDanhNhau;
    if (p.isAlly) {
      model.AddComponent<AllyMovement>();
    } else {
      model.AddComponent<EnemyMovement>();
    }
    if (onModelPlaced) onModelPlaced(model, p.isAlly);
  }
  // Runs after both models hang under this object, so that they and their parts take the battle
  // camera's layer too.
  SetGameLayerRecursive(gameObject(), engine::Layers::NameToLayer(names::kBattleLayer));
}

void BattleField::SetGameLayerRecursive(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  for (engine::GameObject* child : object.children()) SetGameLayerRecursive(*child, layer);
}

engine::GameObject* BattleField::AllyModel() const {
  engine::GameObject* holder = gameObject().GetChild(names::kAllySide);
  return holder ? holder->GetChild(names::kSideModel) : nullptr;
}

engine::GameObject* BattleField::EnemyModel() const {
  engine::GameObject* holder = gameObject().GetChild(names::kEnemySide);
  return holder ? holder->GetChild(names::kSideModel) : nullptr;
}

// --- the frame -------------------------------------------------------------------

void BattleField::Update() {
  if (!canvas || !canvas->activeInHierarchy()) {
    ShowSides(false);
    return;
  }
  float gauge = Power ? Power->fillAmount() : 0;
  // The bonus goes by the gauge before this frame's drain, the fires by what is left after it. At
  // 0.402 the bonus is 1.2, yet the drain to 0.398 already puts the first fire out.
  bonus = gauge < kFireLevel1 ? 1.0f : gauge < kFireLevel2 ? 1.2f : 1.25f;
  // The drain stops once the opponent is down, so the gauge that a win fills stays full until
  // Zoomout empties it.
  if (enemyHp > 0 && Power) {
    Power->SetFillAmount(gauge - kGaugeDrainPerFrame);
    gauge = Power->fillAmount();
  }
  ShowFireEffects(gauge);
  if (finish) return;
  ShowSides(true);

  if (allyHp <= 0) {
    SpawnCharge(EnemyModel());
    // Both can be down in the same frame. Then the higher starting health wins, and equal health
    // goes to the player: with 120 for the player against 100 this test fails and control falls
    // through to the win below.
    if (enemyHp > 0 || maxAlly < maxEnemy) {
      finish = true;
      outcome_ = Outcome::Lost;
      UpdateAnimation(kLost);
      if (taptap) taptap->SetActive(false);
      winStreak = 0;
      adsPressed = 0;
      return;
    }
  }
  if (enemyHp <= 0) {
    // The refresh below is the fight's last, so the full gauge leaves the speed on the panel at
    // 2.00.
    if (Power) Power->SetFillAmount(1);
    finish = true;
    outcome_ = Outcome::Won;
    SpawnCharge(AllyModel());
    winStreak += 1;
    if (taptap) taptap->SetActive(false);
    UpdateAnimation(kWon);
  }
  RefreshStatPanel();
}

void BattleField::ShowSides(bool shown) {
  for (int index : {names::kAllySide, names::kEnemySide, names::kArena}) {
    if (engine::GameObject* child = gameObject().GetChild(index)) child->SetActive(shown);
  }
}

void BattleField::ShowFireEffects(float gauge) {
  engine::GameObject* model = AllyModel();
  TurnOffTool* tool = model ? model->GetComponent<TurnOffTool>() : nullptr;
  if (!tool) return;
  for (auto& fire : tool->fire1s) {
    if (fire) fire->SetActive(gauge >= kFireLevel1);
  }
  for (auto& fire : tool->fire2s) {
    if (fire) fire->SetActive(gauge >= kFireLevel2);
  }
}

void BattleField::SpawnCharge(engine::GameObject* model) {
  if (!model || !charge) return;
  const engine::Vector3 at = model->transform().position() + engine::Vector3{0, 0.1f, 0};
  for (int i = 0; i < 2; ++i) world().Instantiate(charge, at);
}

void BattleField::CheckSpeed() {
  const float gauge = Power ? Power->fillAmount() : 0;
  // Maps an empty gauge to 0.75 and a full one to 2; a fill of 0.2 gives 1, the figure shown for
  // the opponent.
  const float speed = gauge * 1.25f + 0.75f;
  if (playerSpeed) playerSpeed->text = TwoDecimals(speed);
  if (engine::Animator* animator = AnimatorOf(AllyModel())) animator->SetFloat("Speed", speed);
}

void BattleField::RefreshStatPanel() {
  CheckSpeed();
  if (enemyImage) enemyImage->sprite = enemy.iamge;
  if (playerImage) playerImage->sprite = ally.image;
  const float playerAttack = bonus * static_cast<float>(ally.atk);
  if (playerAtk) playerAtk->text = FigureText(playerAttack, NoDecimals(playerAttack));
  if (enemyAtk) enemyAtk->text = FigureText(enemy.atk, std::to_string(enemy.atk));
  if (enemySpeed) enemySpeed->text = "1";
}

// --- fighting ----------------------------------------------------------------------

void BattleField::TapTap() {
  if (allyHp > 0 && Power) Power->SetFillAmount(Power->fillAmount() + kTapPower);
}

// Fills both stores until the fight is decided, then clears them so that nothing carries over into
// the next one. The check comes before the wait, so a decision made during the wait still lets one
// more step in, which the next pass wipes out.
engine::Routine BattleField::CongDonDame() {
  while (true) {
    if (allyHp <= 0 || enemyHp <= 0 || finish) {
      enemyStrength = 0;
      playerStrength = 0;
      co_return;
    }
    co_await engine::WaitForSeconds{kStoreStepSeconds};
    enemyStrength += static_cast<float>(enemy.atk) / kStorePerStep;
    playerStrength += static_cast<float>(ally.atk) / kStorePerStep;
  }
}

void BattleField::PlayFightSound(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (GameValues* values = GameValues::values.get()) values->PlaySound(fightSound.get(), clip);
}

void BattleField::SpawnHit(const engine::ObjectTemplate& effect, engine::GameObject* target, engine::GameObject* dealer,
                           float lift, float spread, bool atHitPoint) {
  if (!effect || !target) return;
  engine::GameObject* point = atHitPoint ? target->GetChild(names::kHitPoint) : target;
  if (!point) point = target;
  engine::Random& random = world().random();
  const float x = random.Range(-spread, spread);
  const float y = random.Range(-spread, spread);
  const float z = random.Range(-spread, spread);
  const engine::Vector3 at = point->transform().position() + engine::Vector3{x, lift + y, z};
  const engine::Quaternion rotation = dealer ? dealer->transform().rotation() : engine::Quaternion{};
  world().Instantiate(effect, at, rotation);
}

// A kick ignores the store and the bonus, so the gauge does not change its damage: an attack of
// 103 takes 25.
void BattleField::AllyKick() {
  // An integer quarter on purpose: a kick drops the remainder of the attack.
  enemyHp -= static_cast<float>(ally.atk / 4);
  PlayFightSound(da);
  SpawnHit(AllyHitEffect(), EnemyModel(), AllyModel(), 0.7f, 0.25f, false);
  NotifyObserver(GameAction::Combat);
}

// Spends everything stored since the last punch, so one that follows quickly takes little. With an
// attack of 100, 200 steps store 40; at a bonus of 1.2 the punch takes 40 * 1.2 * 0.125 = 6.
void BattleField::AllyPunch() {
  enemyHp -= playerStrength * bonus * kPunchShare;
  playerStrength = 0;
  PlayFightSound(dam);
  SpawnHit(AllyHitEffect(), EnemyModel(), AllyModel(), 0.5f, 0.15f, true);
  NotifyObserver(GameAction::Combat);
}

// Works like AllyPunch on the opponent's own store, but no bonus applies.
void BattleField::EnemyAttack() {
  SpawnHit(EnemyHitEffect(), AllyModel(), EnemyModel(), 0.5f, 0.15f, true);
  allyHp -= enemyStrength * kPunchShare;
  enemyStrength = 0;
  PlayFightSound(dam);
  NotifyObserver(GameAction::Combat);
}

// Takes no health and leaves `outcome_` alone; it plays out the result. The slow motion set here
// is undone by ResetTimeScaleCor, so the two belong together: without that routine the clock would
// stay at 0.2.
void BattleField::PlayerFinish() {
  PlayFightSound(nullptr);
  SpawnHit(AllyHitEffect(), EnemyModel(), AllyModel(), 0.5f, 0.15f, true);
  player_statistics::Count(world(), player_statistics::kBattlesWon);
  NotifyObserver(GameAction::WinBattle);
  world().clock().SetTimeScale(kSlowMotion);
  StartCoroutine(WinCor());
  StartCoroutine(ResetTimeScaleCor());
  StartCoroutine(ZoomIn());
}

void BattleField::EnemyFinish() {
  PlayFightSound(nullptr);
  SpawnHit(EnemyHitEffect(), AllyModel(), EnemyModel(), 0.5f, 0.15f, true);
  player_statistics::Count(world(), player_statistics::kBattlesLost);
  NotifyObserver(GameAction::LoseBattle);
  world().clock().SetTimeScale(kSlowMotion);
  StartCoroutine(ResetTimeScaleCor());
  StartCoroutine(ZoomIn());
  StartCoroutine(LoseCor());
}

void BattleField::UpdateAnimation(int state) {
  engine::Animator* allyAnimator = AnimatorOf(AllyModel());
  engine::Animator* enemyAnimator = AnimatorOf(EnemyModel());
  engine::Random& random = world().random();
  for (auto [animator, order] : {std::pair{allyAnimator, 0}, std::pair{enemyAnimator, 1}}) {
    if (!animator) continue;
    animator->SetInteger("Order", order);
    animator->SetBool("Begin", state == kWalkIn);
    animator->SetBool("Fighting", state == kFighting);
    animator->SetInteger("Combo", random.Range(0, 5));
  }
  // One draw picks both names, so the animations pair up: Victory with Lose, or Victory2 with
  // Lose2.
  const bool first = random.Range(0, 2) == 1;
  const char* victory = first ? "Victory" : "Victory2";
  const char* defeat = first ? "Lose" : "Lose2";
  if (state == kWon) {
    if (allyAnimator) allyAnimator->SetTrigger(victory);
    if (enemyAnimator) enemyAnimator->SetTrigger(defeat);
  } else if (state == kLost) {
    if (allyAnimator) allyAnimator->SetTrigger(defeat);
    if (enemyAnimator) enemyAnimator->SetTrigger(victory);
  }
  if (allyAnimator) allyAnimator->SetInteger("Winpose", random.Range(0, 3));
}

// --- the finish ----------------------------------------------------------------------

engine::Routine BattleField::WinCor() {
  co_await engine::WaitForSeconds{kJingleDelay};
  if (GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get(), winClip);
}

engine::Routine BattleField::LoseCor() {
  co_await engine::WaitForSeconds{kJingleDelay};
  if (GameValues* values = GameValues::values.get()) values->PlaySound(audioSource.get(), loseClip);
}

engine::Routine BattleField::ResetTimeScaleCor() {
  co_await engine::WaitForSeconds{kSlowMotionSeconds};
  world().clock().SetTimeScale(1);
  StartCoroutine(Zoomout());
}

// Changes the view by steps instead of setting a value, so it may still be running when Zoomout
// starts and the two cancel out all the same.
engine::Routine BattleField::ZoomIn() {
  for (int i = 0; i < kZoomInSteps; ++i) {
    co_await engine::NextFrame{};
    if (battleCam) battleCam->fieldOfView -= kZoomInDegrees;
  }
}

engine::Routine BattleField::Zoomout() {
  for (int i = 0; i < kZoomOutSteps; ++i) {
    co_await engine::WaitForSeconds{kZoomOutStepSeconds};
    if (battleCam) battleCam->fieldOfView += kZoomOutDegrees;
  }
  // Empties the gauge last, so this fight's bonus and fires do not carry over into the next one.
  if (Power) Power->SetFillAmount(0);
}
