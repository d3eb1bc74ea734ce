#pragma once
// FirstMergeHand: the guide's animated hand. It shows a new player the first drag: it
// presses on a monster, glides to another monster of the same level and lets go there,
// over and over. It lives under the guide message, so it shows and hides with it: until
// the first merge that reaches a new level.
//
// Its object stays shown; its first child, the hand figure on the interface, is what
// moves. The figure keeps out of the way while there is no pair to merge, while the
// field cannot be dragged (a popup is open) and while the player drags.

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/fwd.h"

class FirstMergeHand : public engine::Component {
 public:
  // One showing of the drag: the press, the glide, the release, a pause.
  static constexpr float kPressSeconds = 0.35f;
  static constexpr float kGlideSeconds = 1.1f;
  static constexpr float kReleaseSeconds = 0.35f;
  static constexpr float kPauseSeconds = 0.6f;
  static constexpr float kLoopSeconds = kPressSeconds + kGlideSeconds + kReleaseSeconds + kPauseSeconds;
  static constexpr float kPressedScale = 0.85f;
  // Points at a monster's body, under its level badge, rather than at its feet.
  static constexpr float kPointHeight = 0.35f;

  // The two platforms the hand shows the drag between; none without a pair to merge.
  struct Pair {
    int from;
    int to;
  };
  // The lowest level that two draggable monsters share; of those, the two on the lowest
  // platforms.
  std::optional<Pair> PickPair() const;

  void OnEnable() override;
  void Update() override;

 private:
  // Whether the platforms of this showing still hold two monsters that would merge.
  bool StillAPair() const;
  // Where the hand points at the monster on `stone`, in screen pixels.
  static std::optional<engine::Vector2> PointAt(const engine::Camera* camera, const engine::GameObject* stone);
  // Everything the two points depend on: the camera, its placement, lens and image,
  // and the two platforms with their placements.
  struct Aim {
    const engine::Camera* camera = nullptr;
    std::uint64_t cameraStamp = 0;
    float fieldOfView = 0;
    float narrowestAspect = 0;
    engine::Vector2 pixelSize;
    const engine::GameObject* from = nullptr;
    const engine::GameObject* to = nullptr;
    std::uint64_t fromStamp = 0;
    std::uint64_t toStamp = 0;
    bool operator==(const Aim&) const = default;
  };
  static Aim AimOf(const engine::Camera* camera, const engine::GameObject* from, const engine::GameObject* to);
  void ShowFigure(bool shown);

  float loopTime_ = 0;
  // The two points of the last frame, kept while nothing they depend on moved: working
  // them out is most of a still frame's cost.
  std::optional<Aim> aimedWith_;
  std::optional<engine::Vector2> fromPoint_, toPoint_;
  std::optional<engine::Vector2> placedAt_;              // the screen point the figure was last put at
  engine::Ref<engine::GameObject> fromStone_, toStone_;  // the platforms of this showing
};
