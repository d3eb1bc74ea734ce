#pragma once

class GameValues;

namespace app {

class Driver;

// The running playground's central record; a command error when no playground runs.
GameValues& RequireValues();

// The merge playground: the central record, the field and drags between platforms.
void RegisterPlaygroundCommands(Driver& driver);

}  // namespace app
