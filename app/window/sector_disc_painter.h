#pragma once
// Draws a SectorDisc: its sectors as fans of triangles, turned by its object's rotation.

#include <SDL.h>

#include "engine/fwd.h"

namespace app {

// `box` is the disc's rect in window pixels (y down).
void PaintSectorDisc(SDL_Renderer* renderer, const engine::SectorDisc& disc, const SDL_FRect& box);

}  // namespace app
