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
// starts hidden and is shown once it has a place.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect.h"
#include "game/core/income_popup.h"

class IncomeTextLayout : public engine::Component {
 public:
  void LateUpdate() override;

 private:
  // A popup as first seen: where it started and the badge of the monster it pays for.
  struct Tracked {
    engine::Ref<IncomePopUp> popup;
    engine::Ref<engine::TextMesh> badge;
    engine::Vector3 start;
  };
  struct Placement {
    IncomePopUp* popup;
    engine::Rect wanted;  // image pixels, y up
    float depth;
  };

  Tracked& TrackedFor(IncomePopUp& popup);
  // The first free place for `wanted` within `image`, or `wanted` kept inside it.
  engine::Rect FreePlace(const engine::Rect& wanted, const engine::Rect& image) const;
  bool IsFree(const engine::Rect& rect) const;

  std::vector<Tracked> tracked_;
  std::vector<engine::Rect> taken_;  // this frame's badges and placed texts
  std::vector<engine::TextMesh*> texts_;
  std::vector<IncomePopUp*> popups_;
  std::vector<Placement> placements_;
};
