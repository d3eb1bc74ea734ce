#pragma once
// Driver commands of the battle: set a game up for a battle, open it, attack, tap, run
// until the fight is decided and its panel shows, and print the battle's state; and a
// screenshot of what the window would show, to check the battle's look.

namespace app {

class Driver;

void RegisterBattleCommands(Driver& driver);

}  // namespace app
