#pragma once
// KeyboardFocus: play without a pointer. Tab ("Shift+Tab" back) and the arrow keys move a
// focus between the buttons of the screen in front: those a tap at their centre would
// reach, so a popup's dim keeps the focus off the screen under it. Return, Enter or
// Space clicks the focused button through the pointer's own path; Escape clicks the
// front-most button marked as its screen's way back (Button::escapeCloses), or runs its
// Button::onEscape when it asks before leaving. A ring
// around the focused button shows where the focus is; it is made the first time a key
// moves the focus, so a game played by pointer alone never has it.
//
// Turned on per world by asking for it once: world.Service<KeyboardFocus>().

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"

namespace engine {

class GameObject;
class Image;

class KeyboardFocus : public WorldService {
 public:
  explicit KeyboardFocus(World& world);

  Button* focused() const { return focused_.get(); }
  // The buttons the focus can reach now, in reading order (rows top to bottom, each
  // left to right).
  std::vector<Button*> Reachable() const;

 private:
  void Route();
  void MoveInReadingOrder(int step);
  void MoveToward(Vector2 direction);
  void PressFocused();
  void PressWayBack();
  void Focus(Button* button);
  void PlaceRing();
  bool IsReachable(const Button& button) const;

  World& world_;
  Ref<Button> focused_;
  Ref<GameObject> ring_;
  std::vector<Ref<Image>> ringSides_;
};

}  // namespace engine
