#pragma once
// Driver commands that move the save: `save export FILE` writes the game's save code,
// `save import FILE` restarts the game on the save a code holds.

namespace app {

class Driver;

void RegisterSaveCommands(Driver& driver);

}  // namespace app
