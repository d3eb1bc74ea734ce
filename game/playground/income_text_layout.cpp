#include "game/playground/income_text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/world_text_box.h"
#include "game/core/playground_names.h"

namespace {

constexpr float kBadgeGap = 0.08f;      // text heights between the badge and the text
constexpr float kDriftPerUnit = 0.22f;  // text heights the text drifts per unit the popup rises
constexpr float kMostDrift = 0.45f;     // text heights
constexpr float kStep = 0.25f;          // text heights of one step up to a free place
constexpr int kSteps = 6;
constexpr float kShrinks[] = {1.0f, 0.85f, 0.7f};
constexpr float kMonsterReach = 0.5f;   // world units between a popup's start and its monster
constexpr float kScreenMargin = 0.15f;  // text heights kept free at the screen's edges

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// `rect` moved (not resized) to lie inside `area`, where it fits.
engine::Rect KeptInside(engine::Rect rect, const engine::Rect& area) {
  rect.x = std::clamp(rect.x, area.x, std::max(area.x, area.xMax() - rect.width));
  rect.y = std::clamp(rect.y, area.y, std::max(area.y, area.yMax() - rect.height));
  return rect;
}

// The level badge of the monster standing where a popup started, if there is one.
engine::TextMesh* BadgeUnder(engine::World& world, engine::Vector3 start) {
  for (engine::GameObject* monster : world.FindGameObjectsWithTag(playground_names::kMonsterTag)) {
    const engine::Vector3 at = monster->transform().position();
    if (std::hypot(at.x - start.x, at.z - start.z) > kMonsterReach) continue;
    return monster->GetComponentInChildren<engine::TextMesh>();
  }
  return nullptr;
}

// The order the world lists components in: by object, then by component.
bool MadeBefore(const IncomePopUp& a, const IncomePopUp& b) {
  const std::uint64_t objectA = a.gameObject().sequence();
  const std::uint64_t objectB = b.gameObject().sequence();
  return objectA != objectB ? objectA < objectB : a.sequence() < b.sequence();
}

}  // namespace

bool IncomeTextLayout::AnyNotPlaced() const {
  auto tracked = tracked_.begin();
  for (const IncomePopUp* popup : popups_) {
    // Passing the placed popups made before it (gone from the list, or hidden).
    while (tracked != tracked_.end() && tracked->popup.get() != popup && MadeBefore(*tracked->popup, *popup)) ++tracked;
    if (tracked == tracked_.end() || tracked->popup.get() != popup) return true;
    ++tracked;
  }
  return false;
}

const IncomeTextLayout::Tracked* IncomeTextLayout::TrackedFor(const IncomePopUp& popup) const {
  for (const Tracked& tracked : tracked_) {
    if (tracked.popup.get() == &popup) return &tracked;
  }
  return nullptr;
}

bool IncomeTextLayout::IsFree(const engine::Rect& rect) const {
  return std::none_of(taken_.begin(), taken_.end(),
                      [&rect](const engine::Rect& taken) { return Overlaps(rect, taken); });
}

engine::Rect IncomeTextLayout::FreePlace(const engine::Rect& wanted, const engine::Rect& image) const {
  const float margin = kScreenMargin * wanted.height;
  const float drift = kMostDrift * wanted.height;
  const engine::Rect inside{image.x + margin, image.y + margin, image.width - 2 * margin,
                            image.height - 2 * margin - drift};
  for (const float shrink : kShrinks) {
    // Shrunk about its bottom centre, so it stays clear of the badge below it.
    const engine::Rect smaller{wanted.x + wanted.width * (1 - shrink) / 2, wanted.y, wanted.width * shrink,
                               wanted.height * shrink};
    for (int step = 0; step <= kSteps; ++step) {
      engine::Rect candidate = smaller;
      candidate.y += static_cast<float>(step) * kStep * wanted.height;
      candidate = KeptInside(candidate, inside);
      engine::Rect lane = candidate;
      lane.height += drift;
      if (IsFree(lane)) return candidate;
    }
  }
  return KeptInside(wanted, inside);
}

void IncomeTextLayout::PlaceNewTexts(const engine::Camera& camera) {
  const engine::CameraProjection view = camera.projection();
  const engine::Vector2 size = camera.pixelSize();
  const engine::Rect image{0, 0, size.x, size.y};

  // What a new text must keep clear of: every other world text the camera draws, and
  // the lanes of the texts placed before.
  taken_.clear();
  world().FindObjectsOfType(texts_);
  for (const engine::TextMesh* text : texts_) {
    if (!text->enabled() || text->text.empty() || text->boxWidth <= 0) continue;
    if (!camera.cullingMask.Contains(text->gameObject().layer())) continue;
    const engine::GameObject* parent = text->gameObject().parent();
    const auto* popup = parent ? parent->GetComponent<IncomePopUp>() : nullptr;
    if (popup && !TrackedFor(*popup)) continue;
    if (auto box = engine::WorldTextBox(view, size, *text)) {
      if (popup) box->height *= 1 + kMostDrift;
      taken_.push_back(*box);
    }
  }

  placements_.clear();
  bool placedAny = false;
  for (IncomePopUp* popup : popups_) {
    engine::TextMesh* text = popup->textMesh.get();
    if (TrackedFor(*popup) || !text || &text->gameObject() == &popup->gameObject()) continue;
    // Above the badge, or above the popup's starting point when there is none.
    const engine::Vector3 start = popup->transform().position();
    const engine::TextMesh* badge = BadgeUnder(world(), start);
    const std::optional<engine::Rect> badgeBox =
        badge && badge->gameObject().activeInHierarchy() ? engine::WorldTextBox(view, size, *badge) : std::nullopt;
    engine::Vector3 anchor;
    if (badgeBox) {
      anchor = {badgeBox->center().x, badgeBox->yMax(), view.WorldToViewportPoint(badge->transform().position()).z};
    } else {
      const engine::Vector3 at = view.WorldToViewportPoint(start);
      anchor = {at.x * size.x, at.y * size.y, at.z};
    }
    tracked_.push_back({popup, start, start, 0});
    placedAny = true;
    if (anchor.z <= 0.05f || !image.Contains({anchor.x, anchor.y})) continue;  // not on this camera's image
    const float pixels = engine::PixelsPerUnitAt(view, size.y, anchor.z);
    const float height = text->characterSize * pixels;
    const float width = text->boxWidth * pixels;
    placements_.push_back({popup, {anchor.x - width / 2, anchor.y + kBadgeGap * height, width, height}, anchor.z});
  }

  if (placedAny) {
    std::stable_sort(tracked_.begin(), tracked_.end(),
                     [](const Tracked& a, const Tracked& b) { return MadeBefore(*a.popup, *b.popup); });
  }

  // The farthest first: the rows behind keep their places, the nearer ones step round.
  std::stable_sort(placements_.begin(), placements_.end(),
                   [](const Placement& a, const Placement& b) { return a.wanted.y > b.wanted.y; });
  for (const Placement& placement : placements_) {
    const engine::Rect place = FreePlace(placement.wanted, image);
    engine::Rect lane = place;
    lane.height *= 1 + kMostDrift;
    taken_.push_back(lane);
    const engine::Vector2 centre = place.center();
    const float scale = place.height / placement.wanted.height;
    const engine::Quaternion facing = view.rotation.inverse();
    for (Tracked& tracked : tracked_) {
      if (tracked.popup.get() != placement.popup) continue;
      tracked.base = view.ViewportToWorldPoint({centre.x / size.x, centre.y / size.y, placement.depth});
      tracked.height = placement.popup->textMesh->characterSize * scale;
      tracked.localBase = facing * (tracked.base - tracked.start);
      tracked.localUp = facing * engine::Vector3::up();
      tracked.placedThisFrame = true;
    }
    engine::GameObject& holder = placement.popup->textMesh->gameObject();
    holder.transform().SetLocalScale({scale, scale, scale});
    holder.SetActive(true);
  }
}

void IncomeTextLayout::LateUpdate() {
  std::erase_if(tracked_, [](const Tracked& tracked) { return !tracked.popup; });
  // While the world's set of popups stays as it was when every popup was placed, every
  // popup still is (a popup gone moves the set too): the list is not made again.
  const std::uint64_t generation = world().TypeGeneration<IncomePopUp>();
  if (!allPlaced_ || generation != popupsGeneration_) {
    world().FindObjectsOfType(popups_);
    popupsGeneration_ = generation;
    allPlaced_ = false;
  }
  if (popups_.empty()) return;
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  if (!allPlaced_) {
    allPlaced_ = !AnyNotPlaced();
    if (!allPlaced_) PlaceNewTexts(*camera);
  }
  // Each placed text drifts up the screen while its popup rises.
  for (Tracked& tracked : tracked_) {
    IncomePopUp* popup = tracked.popup.get();
    if (!popup || tracked.height <= 0) continue;
    const float risen = std::max(0.0f, popup->transform().position().y - tracked.start.y);
    const float drift = std::min(kMostDrift, kDriftPerUnit * risen) * tracked.height;
    engine::Transform& text = popup->textMesh->gameObject().transform();
    if (tracked.placedThisFrame) {
      // The popup has not turned to the camera yet.
      text.SetPosition(tracked.base);
      tracked.placedThisFrame = false;
    } else {
      text.SetLocalPosition(tracked.localBase - tracked.localUp * risen + engine::Vector3{0, drift, 0});
    }
  }
}
