#pragma once
// The interface kit every screen builds from, the ad overlay included: rects, images,
// labels and labelled buttons laid out in canvas units (1080 x 1920 reference). A
// button is never lower than kMinButtonHeight, so every control stays a comfortable
// thumb target on a phone.

#include <functional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/ui/text.h"

namespace engine {

class Button;
class GameObject;
class Image;
class World;

// Canvas units of the reference canvas: 64 screen pixels on the 540 x 960 reference screen.
inline constexpr float kMinButtonHeight = 128;
inline constexpr Vector2 kReferenceCanvas{1080, 1920};
// A phone's portrait screen, up to the reference's 9:16, gets the layout over the whole
// of it; a wider one (a tablet, a landscape window) shows it letterboxed in a 9:16 column,
// so nothing the layout places apart ever meets.
inline constexpr float kWidestCanvasAspect = kReferenceCanvas.x / kReferenceCanvas.y;

struct Placement {
  Vector2 anchor{0.5f, 0.5f};  // point of the parent the rect hangs on
  Vector2 position;            // of the pivot from the anchor
  Vector2 size{100, 100};
};

// A screen-covering interface root scaled from the reference canvas to the screen.
GameObject& AddCanvas(World& world, const std::string& name, int sortingOrder);
GameObject& AddRect(World& world, GameObject& parent, const std::string& name, const Placement& placement);
// Makes a rect cover the whole of its parent's.
void StretchToParent(GameObject& object);

Image& AddImage(World& world, GameObject& parent, const std::string& name, const Placement& placement, Color color);
Text& AddText(World& world, GameObject& parent, const std::string& name, const Placement& placement,
              const std::string& text, int fontSize, Color color = {1, 1, 1, 1},
              TextAlignment alignment = TextAlignment::MiddleCenter);

// How a labelled button looks. The renderer darkens the face while it is held.
struct ButtonLook {
  Color face;
  Color label{1, 1, 1, 1};
  int fontSize = 56;
};

struct ButtonSpec {
  std::string name;
  Placement placement;
  std::string label;  // may be empty: the label child is there for a caller to fill
  ButtonLook look;
  std::function<void()> onClick;  // may be empty: a component added later handles it
  std::string labelName;          // name + "Label" when empty
  bool wayBack = false;           // its screen's way back: Escape presses it
};

// A face (the button's image) with its label as child 0, the label letting presses
// through to the face. Lower placements are raised to kMinButtonHeight.
Button& AddLabelledButton(World& world, GameObject& parent, ButtonSpec spec);

}  // namespace engine
