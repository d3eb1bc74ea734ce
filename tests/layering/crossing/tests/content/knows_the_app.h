#pragma once
// A content test that breaks the layering on purpose: the check must name it.
#include <app/game_session.h>
