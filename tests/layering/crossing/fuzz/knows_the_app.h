#pragma once
// Probe: the fuzz target knowing the app.
#include "app/game_session.h"
