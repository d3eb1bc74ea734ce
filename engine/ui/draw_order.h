#pragma once
// The order in which the interface is drawn, back to front: canvases by sorting order
// (creation order breaking ties), and inside a canvas the hierarchy in pre-order, so
// children cover their parent and later siblings cover earlier ones. The renderer
// draws this list and the pointer hits it from the end, so a press always lands on
// what is drawn on top.

#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Canvas;
class GameObject;
class World;

// Enabled graphics with a RectTransform on active objects under enabled canvases.
std::vector<Graphic*> GraphicsInDrawOrder(World& world);

// The graphics `root` would draw if it were shown (an afterimage of a hidden popup):
// its own and those of its descendants that are shown themselves, in the same order,
// into `drawn`.
void SubtreeGraphicsInDrawOrder(GameObject& root, std::vector<Graphic*>& drawn);

// GraphicsInDrawOrder for a painter that asks every frame: the list is walked again
// only when something it depends on may have changed (a graphic, canvas or
// RectTransform came, went, was shown, hidden, enabled or disabled; an object's
// children changed; a canvas's sorting order changed), and kept otherwise.
class KeptDrawOrder {
 public:
  struct Drawn {
    Graphic* graphic;
    RectTransform* rectTransform;  // the graphic's, looked up with the list
  };
  const std::vector<Drawn>& Of(World& world);

 private:
  struct Stamp {
    std::uint64_t hierarchy = 0, graphics = 0, canvases = 0, rectTransforms = 0;
    bool operator==(const Stamp&) const = default;
  };
  // Whether the canvases' sorting orders are the ones the list was walked with.
  bool SameSortingOrders(World& world);

  bool walked_ = false;
  Stamp stamp_;
  std::vector<Canvas*> canvases_;   // kept for its room
  std::vector<int> sortingOrders_;  // of the world's canvases, in their order
  std::vector<Graphic*> graphics_;  // kept for its room
  std::vector<Drawn> drawn_;
};

}  // namespace engine
