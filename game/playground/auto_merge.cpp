/*
 * Finds two monsters of equal level on different platforms, slides one onto the other and replaces
 * both with one monster a level higher. A repeating search stores the pair in platform1 and
 * platform2 and clears reachDestination; the per-frame update then moves the pair and merges it in
 * the frame the positions meet. So reachDestination gates both halves: true lets the search pick,
 * false lets the slide move. The monsters are looked up from their platforms each time, so a pair
 * that lost a member is noticed and released. The same update runs down both boost timers and
 * redraws their badges.
 */
#include "game/playground/auto_merge.h"
#include "game/core/player_statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/ads/zq_global_ref.h"
#include "game/core/countdown_text.h"
#include "game/core/float_formula.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/playground/effect.h"
#include "game/playground/monster.h"
#include "game/playground/monster_collections.h"
#include "game/ui/x_button.h"

namespace {

constexpr int kMergeMarker = 0;
constexpr float kModelOffsetZ = -0.25f;  // as a field monster's own model
constexpr float kEffectLift = 0.1f;
// Compared with a squared distance, so it stands for 0.00001 units and needs no square root.
constexpr float kSamePlaceSquared = 1e-10f;

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

bool SamePlace(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return engine::Vector3::Dot(d, d) < kSamePlaceSquared;
}

// The monster standing on the platform; one destroyed this frame no longer counts.
Monster* MonsterOn(const engine::GameObject& platform) {
  for (engine::GameObject* standing : platform.children()) {
    if (standing->isDestroyed()) continue;
    // The first child not destroyed decides: if it carries no Monster the result is null, whatever
    // stands behind it.
    return standing->GetComponent<Monster>();
  }
  return nullptr;
}

void ShowBadge(const engine::Ref<engine::Text>& text, bool shown) {
  if (!text) return;
  if (engine::GameObject* badge = text->gameObject().parent()) badge->SetActive(shown);
}

}  // namespace

std::string AutoMerge::FormatTime(float seconds) { return MinutesAndSeconds(seconds); }

void AutoMerge::ShowTime(engine::Text* text, float seconds, ShownTime& shown) {
  if (!text) return;
  // Without the valid flag a timer that starts at 0 would equal the default 0 seconds, and its
  // text would never be written.
  if (!shown.valid || seconds != shown.seconds) {
    shown.text = FormatTime(seconds);
    shown.seconds = seconds;
    shown.valid = true;
  }
  // The seconds change every running frame but the text only once a second, so the widget is
  // mostly left untouched.
  if (text->text != shown.text) text->text = shown.text;
}

void AutoMerge::Start() {
  instance = this;
  newMonsterCanvas = world().Find(playground_names::kNewMonsterUI);
  gameManager = world().Find(playground_names::kGameManager);
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  DefineOperation("CheckSameLevel", [this] { CheckSameLevel(); });
  InvokeRepeating("CheckSameLevel", 0, kPairingSeconds);
}

void AutoMerge::Update() {
  const GameValues* values = GameValues::values.get();
  if (Running()) {
    const float dt = world().clock().deltaTime();
    mergeTimer -= dt;
    speedTimer -= dt;
  }
  // Clamped after the countdown: with 0.01 s left and a frame of 0.016 s the timer would otherwise
  // read -0.006, and so would the badge and the ring.
  mergeTimer = std::max(0.0f, mergeTimer);
  speedTimer = std::max(0.0f, speedTimer);
  ShowBadge(mergeText, mergeTimer > 0);
  ShowBadge(speedText, speedTimer > 0);
  ShowTime(mergeText.get(), mergeTimer, mergeShown_);
  ShowTime(speedText.get(), speedTimer, speedShown_);
  if (mergeImage) mergeImage->SetFillAmount(mergeTimer / kFullBadgeSeconds);
  if (speedImage) speedImage->SetFillAmount(speedTimer / kFullBadgeSeconds);
  // Not tied to Running(): a slide already begun goes on to its merge even if the boost runs out
  // or the interface closes meanwhile.
  if (values) Merge();
}

bool AutoMerge::Running() const {
  const GameValues* values = GameValues::values.get();
  return values && values->draggable && Shown(UIPlayground);
}

void AutoMerge::CheckSameLevel() {
  // A pair in motion blocks the search, since a new choice would overwrite platform1 and platform2
  // and strand two monsters that cannot be dragged.
  if (!reachDestination || !Running() || mergeTimer <= 0) return;
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  if (!catalogue) return;
  const std::vector<engine::GameObject*> platforms = world().FindGameObjectsWithTag(playground_names::kPlatformTag);
  for (engine::GameObject* a : platforms) {
    const Monster* first = MonsterOn(*a);
    if (!first || first->beingDragged) continue;
    // The top of the ladder has nothing to merge into.
    if (!catalogue->HasLevel(first->level + 1)) continue;
    // Goes over the whole list again, the platform of `first` included; the index comparison below
    // is what stops a monster from pairing with itself.
    for (engine::GameObject* b : platforms) {
      const Monster* second = MonsterOn(*b);
      if (!second || second->beingDragged || second->level != first->level) continue;
      Platform* pa = a->GetComponent<Platform>();
      Platform* pb = b->GetComponent<Platform>();
      if (!pa || !pb || pa->index == pb->index) continue;
      platform1 = pa;
      platform2 = pb;
      reachDestination = false;
      return;
    }
  }
}

// Moves p2 one frame's step towards p1, 0.128 units at 0.016 s, and sets reachDestination on
// arrival. MoveTowards does not overshoot, so the last step lands on the target. Both monsters are
// locked on each step so the player cannot drag one out of the pair.
void AutoMerge::Moving(Monster& p1, Monster& p2) {
  if (reachDestination) return;
  engine::Transform& sliding = p2.transform();
  const engine::Vector3 target = p1.transform().position();
  sliding.SetPosition(
      engine::Vector3::MoveTowards(sliding.position(), target, kSlideSpeed * world().clock().deltaTime()));
  if (SamePlace(sliding.position(), target)) reachDestination = true;
  if (engine::GameObject* marker = p1.gameObject().GetChild(kMergeMarker)) marker->SetActive(true);
  p1.interactable = false;
  p2.interactable = false;
}

// Advances the stored pair by one frame. After a merge platform1 and platform2 stay set; once
// platform2 is found empty, DropPair clears them.
void AutoMerge::Merge() {
  if (!platform1 || !platform2) return;
  Monster* staying = MonsterOn(platform1->gameObject());
  Monster* absorbed = MonsterOn(platform2->gameObject());
  if (!staying || !absorbed) {
    DropPair();
    return;
  }
  Moving(*staying, *absorbed);
  // The flag is also true when no slide is under way, so the positions are compared again before
  // anything is destroyed.
  if (reachDestination && SamePlace(staying->transform().position(), absorbed->transform().position())) {
    MergePair(*staying, *absorbed);
  }
}

void AutoMerge::DropPair() {
  for (const engine::Ref<Platform>& platform : {platform1, platform2}) {
    Monster* left = platform ? MonsterOn(platform->gameObject()) : nullptr;
    if (!left) continue;
    // A half-slid monster goes back onto its own platform.
    left->transform().SetPosition(platform->transform().position());
    left->interactable = true;
    if (engine::GameObject* marker = left->gameObject().GetChild(kMergeMarker)) {
      marker->SetActive(false);
    }
  }
  // Must be set again here, or CheckSameLevel would return early from then on.
  reachDestination = true;
  platform1 = nullptr;
  platform2 = nullptr;
}

// Checks everything first, then frees the place, destroys the pair, pays and builds the successor.
// A failed check leaves both monsters alive and releases them through DropPair.
void AutoMerge::MergePair(Monster& staying, Monster& absorbed) {
  MonsterCollections* catalogue = MonsterCollections::instance.get();
  GameValues* values = GameValues::values.get();
  const int oldLevel = staying.level;
  // Levels changed under the pair (a spawn-level upgrade lifted one of them), or the
  // ladder ends here: nothing is destroyed that could not be replaced.
  if (!catalogue || !values || absorbed.level != oldLevel || !catalogue->HasLevel(oldLevel + 1)) {
    DropPair();
    return;
  }
  engine::GameObject& home = platform1->gameObject();
  if (spawner) {
    auto& occupied = spawner->occupiedPositions;
    // Only the absorbed monster's platform becomes free; the index of platform1 stays listed
    // because the merged monster takes that place.
    const auto gone = std::find(occupied.begin(), occupied.end(), platform2->index);
    if (gone != occupied.end()) occupied.erase(gone);
  }
  world().Destroy(staying.gameObject());
  world().Destroy(absorbed.gameObject());

  const Ally& result = catalogue->AllyOfLevel(oldLevel + 1);
  // Paid by the old level: 3.2 times less than the same merge by hand.
  const double bonus = FloatPowerTimes(3.2f, static_cast<float>(oldLevel - 2), 52);
  values->gold += bonus;
  player_statistics::Count(world(), player_statistics::kMerges);
  if (catalogue->RaiseHighestMonsterLevel(result.level)) {
    if (newMonsterCanvas) {
      if (engine::GameObject* reveal = newMonsterCanvas->GetChild(0)) ShowPopup(*reveal);
    }
    QUORIN::ZQ::ZQ_GlobalRef::OnMergeComplete(world());
  }

  const engine::Vector3 at = home.transform().position();
  // Made a child of the platform, which is where MonsterOn looks for it.
  engine::GameObject& merged = world().Instantiate(monsterTemplates, at, engine::Quaternion::identity(), &home);
  engine::GameObject& model =
      world().Instantiate(result.model, at + engine::Vector3{0, 0, kModelOffsetZ}, engine::Quaternion::identity());
  model.transform().Rotate({0, 180, 0});
  model.SetParent(&merged);
  if (engine::GameObject* label = model.GetChild(0)) label->SetActive(false);
  if (Monster* monster = merged.GetComponent<Monster>()) {
    // Stores the address of the catalogue's record, so that record must stay in place as long as
    // the monster uses it.
    monster->body = &result;
    monster->level = result.level;
    monster->interactable = true;
  }
  ShowEffect(world(), vfx_Merge, model.transform().position() + engine::Vector3::up() * kEffectLift);
  // The whole monster bounces: it carries a model of its own beside this one until a
  // drag cleans up.
  mergeFeedback.Show(world(), at, bonus, merged);
  mergeFeedback.PlaySound(*values, audioSource.get(), nullptr, result.level);
}
