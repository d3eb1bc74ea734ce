#pragma once

namespace app {

class Driver;

// The merge playground: the central record, the field and drags between platforms.
void RegisterPlaygroundCommands(Driver& driver);

}  // namespace app
