#pragma once

namespace app {

class Driver;

// Every command that plays the game, for each front end that carries the driver: the
// headless one, and the page's test hook. (Screenshots are the desktop's own.)
void RegisterGameCommands(Driver& driver);

}  // namespace app
