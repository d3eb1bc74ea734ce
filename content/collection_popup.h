#pragma once
// The collection browser: the canvas "CollectionUI" whose first child is the collection
// screen (the grid of entries in a scroll view, the counter, the close button) and
// whose second is the showcase screen (the dancing model and the info panel); the
// showroom with one 3D slot per entry, each drawn into its grid button; the showcase
// stage and the cameras that draw them into the interface.

#include "engine/fwd.h"

namespace content {

// Returns the collection screen (show this to open the browser).
engine::GameObject& BuildCollection(engine::World& world);

}  // namespace content
