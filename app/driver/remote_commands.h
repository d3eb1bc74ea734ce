#pragma once

namespace app {

class Driver;

// The remote services' state and the developer log.
void RegisterRemoteCommands(Driver& driver);

}  // namespace app
