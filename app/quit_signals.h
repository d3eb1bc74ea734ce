#pragma once
// SIGHUP (the terminal went away), SIGINT and SIGTERM ask the game to quit the way
// closing its window does, with its save. The handler only raises a flag; the window's
// frame loop and the driver's command loop read it and end the run.

namespace app {

void CatchQuitSignals();
bool QuitSignalled();

}  // namespace app
