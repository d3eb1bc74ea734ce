#pragma once

namespace app {

class Driver;

// The fortune wheel: its state, its sectors, a free or paid spin with a chosen seed.
void RegisterBonusCommands(Driver& driver);

}  // namespace app
