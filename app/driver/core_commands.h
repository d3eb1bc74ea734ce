#pragma once

namespace app {

class Driver;

// Time, input, application events, object dumps and stored settings.
void RegisterCoreCommands(Driver& driver);

}  // namespace app
