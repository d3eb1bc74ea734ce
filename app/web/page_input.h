#pragma once
// The page's input and life cycle through html5.h: the mouse and fingers on the canvas
// (the first finger owns the pointer, as in the window), the keyboard, the wheel, and
// the page's visibility. A hidden page, or one being left (pagehide), is the game's
// focus loss and pause, which save; a page shown again regains both.

#include <functional>
#include <string>

#include "engine/fwd.h"

namespace app {

class PageInput {
 public:
  // Listens on the canvas with this CSS selector ("#canvas") from now on, feeding the
  // world `world` gives (the driver's restart makes a new one).
  PageInput(std::function<engine::World&()> world, std::string canvas);
  ~PageInput();
  PageInput(const PageInput&) = delete;
  PageInput& operator=(const PageInput&) = delete;

  // The page's visibility changed (or it is being left: hidden for good).
  void PageShown(bool shown);
  // Canvas CSS pixels (origin top-left) to screen pixels (origin bottom-left).
  struct Point {
    float x, y;
  };
  Point ToScreen(double cssX, double cssY) const;

  engine::World& world() { return world_(); }

 private:
  std::function<engine::World&()> world_;
  std::string canvas_;
  bool hidden_ = false;
};

// The name the window's keyboard gives a key ("A", "1", "Return", "Escape") for a
// browser's KeyboardEvent.key ("a", "1", "Enter", "Escape").
std::string KeyName(const std::string& browserKey);

}  // namespace app
