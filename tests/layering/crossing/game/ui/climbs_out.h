#pragma once
// Probe: an include spelled with .. that reaches the app.
#include "../../app/game_session.h"
