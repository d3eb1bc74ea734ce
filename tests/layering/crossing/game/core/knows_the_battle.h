#pragma once
// Probe: the bottom of game/ reaching up to a folder above it.
#include "game/battle/battle_field.h"
