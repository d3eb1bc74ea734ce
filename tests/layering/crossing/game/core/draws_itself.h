#pragma once
// Probe: the game drawing with SDL itself.
#include <SDL.h>
