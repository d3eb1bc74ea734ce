/*
 * Plays a looping drag demonstration between two platforms. Each frame confirms or picks the pair,
 * turns its platforms into screen points, and derives the figure's position and scale from
 * loopTime_. A loopTime_ of zero means a new showing, so whatever interrupts the hand only has to
 * reset it and the next frame picks afresh. The screen points are cached and worked out again only
 * when the Aim built this frame differs from the stored one.
 */
#include "game/playground/first_merge_hand.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/playground/monster.h"
#include "game/playground/platform.h"

namespace {

// Eases in and out between 0 and 1: 0.25 gives 0.156, 0.5 gives 0.5. The clamp keeps inputs beyond
// the ends from bending back.
float SmoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

std::optional<FirstMergeHand::Pair> FirstMergeHand::PickPair() const {
  // The map is ordered by level, so the first entry with two platforms is the lowest shared level.
  // With level 2 on platform 7 and level 3 on 5, 1 and 4, the result is 1 and 4.
  std::map<int, std::vector<int>> platformsByLevel;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(playground_names::kMonsterTag)) {
    const Monster* monster = object->GetComponent<Monster>();
    const engine::GameObject* parent = object->parent();
    const Platform* platform = parent ? parent->GetComponent<Platform>() : nullptr;
    // Monsters locked by a running auto-merge are passed over, as the player could not drag them.
    if (!monster || !platform || !monster->interactable) continue;
    platformsByLevel[monster->level].push_back(platform->index);
  }
  for (auto& [level, platforms] : platformsByLevel) {
    if (platforms.size() < 2) continue;
    std::sort(platforms.begin(), platforms.end());
    return Pair{platforms[0], platforms[1]};
  }
  return std::nullopt;
}

// Checks the remembered platforms instead of searching the field. An empty platform, a locked
// monster or a changed level on either side gives false, and Update then restarts the showing.
bool FirstMergeHand::StillAPair() const {
  const auto standing = [](const engine::Ref<engine::GameObject>& stone) -> const Monster* {
    const engine::GameObject* child = stone ? stone->GetChild(playground_names::kStandingMonster) : nullptr;
    const Monster* monster = child ? child->GetComponent<Monster>() : nullptr;
    return monster && monster->interactable ? monster : nullptr;
  };
  const Monster* from = standing(fromStone_);
  const Monster* to = standing(toStone_);
  return from && to && from->level == to->level;
}

std::optional<engine::Vector2> FirstMergeHand::PointAt(const engine::Camera* camera, const engine::GameObject* stone) {
  if (!camera || !stone) return std::nullopt;
  const engine::Vector3 screen =
      camera->WorldToScreenPoint(stone->transform().position() + engine::Vector3{0, kPointHeight, 0});
  return engine::Vector2{screen.x, screen.y};
}

// Missing objects leave their fields at the defaults, so two frames without a camera or a pair
// compare equal and cost no new projection.
FirstMergeHand::Aim FirstMergeHand::AimOf(const engine::Camera* camera, const engine::GameObject* from,
                                          const engine::GameObject* to) {
  Aim aim;
  aim.from = from;
  aim.to = to;
  aim.fromStamp = from ? from->transform().placementStamp() : 0;
  aim.toStamp = to ? to->transform().placementStamp() : 0;
  if (camera) {
    aim.camera = camera;
    aim.cameraStamp = camera->transform().placementStamp();
    aim.fieldOfView = camera->fieldOfView;
    aim.narrowestAspect = camera->narrowestAspect;
    aim.pixelSize = camera->pixelSize();
  }
  return aim;
}

void FirstMergeHand::ShowFigure(bool shown) {
  engine::GameObject* figure = gameObject().GetChild(0);
  if (figure && figure->activeSelf() != shown) figure->SetActive(shown);
}

void FirstMergeHand::OnEnable() {
  loopTime_ = 0;
  // Forgotten so that the first frame after enabling places the figure even if the point is the
  // same as before.
  placedAt_.reset();
}

void FirstMergeHand::Update() {
  // Each showing starts from whichever pair the field holds then, and starts again when
  // the field changes under it.
  if (loopTime_ == 0 || !StillAPair()) {
    loopTime_ = 0;
    const std::optional<Pair> pair = PickPair();
    fromStone_ = pair ? FindPlatform(world(), pair->from) : nullptr;
    toStone_ = pair ? FindPlatform(world(), pair->to) : nullptr;
  }
  const GameValues* values = GameValues::values.get();
  const bool fieldFree = values && values->draggable;
  // A held pointer is the player's own drag (or a press elsewhere): the hand steps aside.
  const bool pointerHeld = world().input().GetMouseButton();
  const engine::Camera* camera = engine::Camera::Main(world());
  const Aim aim = AimOf(camera, fromStone_.get(), toStone_.get());
  // Before the first frame aimedWith_ is empty, which differs from any Aim, so the points are
  // always worked out once.
  if (aim != aimedWith_) {
    fromPoint_ = PointAt(camera, aim.from);
    toPoint_ = PointAt(camera, aim.to);
    aimedWith_ = aim;
  }
  const std::optional<engine::Vector2>& from = fromPoint_;
  const std::optional<engine::Vector2>& to = toPoint_;
  engine::GameObject* figure = gameObject().GetChild(0);
  if (!figure || !from || !to || !fieldFree || pointerHeld) {
    ShowFigure(false);
    loopTime_ = 0;
    return;
  }

  const float t = loopTime_;
  float glide = 0;
  float scale = 1;
  bool shown = true;
  // The phases end at 0.35, 1.45 and 1.8 s, and the pause lasts until 2.4 s. At 0.9 s the glide is
  // half done: 0.55 / 1.1 = 0.5, with the scale held at 0.85.
  if (t < kPressSeconds) {
    scale = 1 + (kPressedScale - 1) * SmoothStep(t / kPressSeconds);
  } else if (t < kPressSeconds + kGlideSeconds) {
    glide = SmoothStep((t - kPressSeconds) / kGlideSeconds);
    scale = kPressedScale;
  } else if (t < kPressSeconds + kGlideSeconds + kReleaseSeconds) {
    glide = 1;
    scale = kPressedScale + (1 - kPressedScale) * SmoothStep((t - kPressSeconds - kGlideSeconds) / kReleaseSeconds);
  } else {
    glide = 1;
    shown = false;
  }
  ShowFigure(shown);
  // Placing on the interface is the costly part of a frame, and the hand holds still
  // through its press, its release and its pause.
  const engine::Vector2 point = *from + (*to - *from) * glide;
  if (shown && point != placedAt_) {
    if (auto* rect = figure->GetComponent<engine::RectTransform>()) rect->SetScreenPosition(point);
    placedAt_ = point;
  }
  figure->transform().SetLocalScale({scale, scale, 1});

  // Advanced after drawing, so a showing begins at exactly 0; wrapping back to 0 makes the next
  // frame pick a pair again.
  loopTime_ += world().clock().deltaTime();
  if (loopTime_ >= kLoopSeconds) loopTime_ = 0;
}
