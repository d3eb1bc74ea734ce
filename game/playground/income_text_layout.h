#pragma once
// IncomeTextLayout: keeps the gold tick's "+amount" texts readable on a crowded field.
// Each popup rises and fades by its own rules; this only decides where its text shows:
// just above its monster's level badge, drifting up a little while the popup rises,
// inside the screen, and never over another income text or any other world text the
// main camera draws (the level badges). Where the first place is taken, the text
// steps up, then shrinks a little, until it finds a free one. Runs after the frame's
// movement, on the main camera's image.
//
// A popup's text must sit on a child of the popup (the template's "IncomeText"), which
// starts hidden and is shown once it has a place. A text is placed once, when its popup
// appears (the gold tick pays every monster at once), with room above it for its drift;
// afterwards it only drifts, so a full field costs little per frame.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect.h"
#include "game/core/income_popup.h"

class IncomeTextLayout : public engine::Component {
 public:
  void LateUpdate() override;

 private:
  // A popup as placed: where it started, and where its text stands before drifting.
  struct Tracked {
    engine::Ref<IncomePopUp> popup;
    engine::Vector3 start;
    engine::Vector3 base;  // world position of the text's centre
    float height = 0;      // of the text, world units
    // From the frame after its placement the popup faces the camera, so the text
    // drifts in the popup's own space: its place there, and the world's up there.
    engine::Vector3 localBase;
    engine::Vector3 localUp;
    bool placedThisFrame = false;
  };
  struct Placement {
    IncomePopUp* popup;
    engine::Rect wanted;  // image pixels, y up, before any drift
    float depth;
  };

  // Finds places for the popups not yet placed, keeping clear of the badges and of the
  // texts placed before them.
  void PlaceNewTexts(const engine::Camera& camera);
  // The first free place for `wanted` (with room to drift) within `image`, or
  // `wanted` kept inside it.
  engine::Rect FreePlace(const engine::Rect& wanted, const engine::Rect& image) const;
  bool IsFree(const engine::Rect& rect) const;
  const Tracked* TrackedFor(const IncomePopUp& popup) const;
  // Whether a popup of this frame's list is not yet placed: one walk down both lists,
  // which are kept in the order the popups were made.
  bool AnyNotPlaced() const;

  std::vector<Tracked> tracked_;     // in the order the popups were made
  std::vector<engine::Rect> taken_;  // the badges and the placed texts with their drift
  std::vector<engine::TextMesh*> texts_;
  std::vector<IncomePopUp*> popups_;
  std::vector<Placement> placements_;
  // Whether every popup of `popups_` was placed, as of the world's set of popups then.
  bool allPlaced_ = false;
  std::uint64_t popupsGeneration_ = 0;
};
