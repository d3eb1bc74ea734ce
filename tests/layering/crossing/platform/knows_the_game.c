#pragma once
// Probe: a file the compiler reads, of a less common extension.
#include "game/core/game_values.h"
