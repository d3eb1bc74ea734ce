#pragma once
// A file that breaks the layering on purpose: the check must name it.
#include "game/core/game_values.h"
