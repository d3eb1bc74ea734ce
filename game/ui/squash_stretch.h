#pragma once
// A squash and stretch: the object flattens, shoots up tall and thin, then settles back
// at its own scale in a few tweens: the bounce of a monster a merge has just made. The
// tweens die with the object and run shorter while the player wants less motion.

#include "engine/fwd.h"

void SquashAndStretch(engine::GameObject& target);
