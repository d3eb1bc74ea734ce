#pragma once

namespace app {

class Driver;

// Test shortcuts into playground states a player reaches only after hours or days: the
// upgrade levels and gold of a late game, and the offline offer of a return.
void RegisterPlaygroundShortcuts(Driver& driver);

}  // namespace app
