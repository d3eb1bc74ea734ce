#pragma once

namespace app {

class Driver;

// The collection browser: open, close, scroll, tap an entry, read the grid and the info
// panel, step with the arrows.
void RegisterCollectionCommands(Driver& driver);

}  // namespace app
