#pragma once
// RisingText: an amount or a short message that floats up from where it appears, stays
// readable, then fades and removes its object: a merge's bonus over the field, a
// reward's amount on the interface. It moves its object up the world, or up its canvas
// when the object is an interface rect, and fades every text under it. While the player
// wants less motion it stays where it appeared for the same time: it is read, not
// watched.
//
// Whatever the interface draws under it fades with the text (a coin beside an amount).
// Hidden with its screen, it is gone: it belongs to the moment it was shown in.

#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

class RisingText : public engine::Component {
 public:
  float riseSpeed = 1;        // world units, or canvas units on an interface, per second
  float readableSeconds = 1;  // at full strength
  float fadeSeconds = 0.3f;   // then down to nothing

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  template <class Label>
  struct Faded {
    engine::Ref<Label> label;
    engine::Color color;
  };

  void Fade(float strength);

  engine::Ref<engine::RectTransform> rect_;
  std::vector<Faded<engine::TextMesh>> worldTexts_;
  std::vector<Faded<engine::Graphic>> interfaceGraphics_;
  bool still_ = false;
  float age_ = 0;
};
