#pragma once

namespace app {

class Driver;

// The fortune wheel (its state, its sectors, a free or paid spin with a chosen seed) and
// the collection browser (open, close, scroll, tap an entry, read the grid and the info
// panel, step with the arrows), and a screenshot of the current frame.
void RegisterBonusCommands(Driver& driver);

}  // namespace app
