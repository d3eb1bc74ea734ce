#pragma once
// The order in which the interface is drawn, back to front: canvases by sorting order
// (creation order breaking ties), and inside a canvas the hierarchy in pre-order, so
// children cover their parent and later siblings cover earlier ones. The renderer
// draws this list and the pointer hits it from the end, so a press always lands on
// what is drawn on top.

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class GameObject;
class World;

// Enabled graphics with a RectTransform on active objects under enabled canvases.
std::vector<Graphic*> GraphicsInDrawOrder(World& world);
// The same into `drawn`, for a caller that keeps the list's room from frame to frame.
void GraphicsInDrawOrder(World& world, std::vector<Graphic*>& drawn);

// The graphics `root` would draw if it were shown (an afterimage of a hidden popup):
// its own and those of its descendants that are shown themselves, in the same order,
// into `drawn`.
void SubtreeGraphicsInDrawOrder(GameObject& root, std::vector<Graphic*>& drawn);

}  // namespace engine
