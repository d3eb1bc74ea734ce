#pragma once
// Probe: the services server knowing the game.
#include "game/core/game_values.h"
