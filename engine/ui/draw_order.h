#pragma once
// The order in which the interface is drawn, back to front: canvases by sorting order
// (creation order breaking ties), and inside a canvas the hierarchy in pre-order, so
// children cover their parent and later siblings cover earlier ones. The renderer
// draws this list and the pointer hits it from the end, so a press always lands on
// what is drawn on top.

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class World;

// Enabled graphics with a RectTransform on active objects under enabled canvases.
std::vector<Graphic*> GraphicsInDrawOrder(World& world);

}  // namespace engine
