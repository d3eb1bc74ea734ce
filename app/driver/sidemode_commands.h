#pragma once

namespace app {

class Driver;

// The side modes: open one, read its state, run a level to its end, and play each
// mode through the pointer (steer or chase in Shadow Tag, steer the marble, draw an
// ink path).
void RegisterSideModeCommands(Driver& driver);

}  // namespace app
