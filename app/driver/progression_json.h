#pragma once
// What the driver prints of the progression HUD: each upgrade
// button's look and the level-up bar and popup.

#include <nlohmann/json.hpp>

#include "engine/fwd.h"

namespace app {

// By button name: level, price label, whether it can be pressed, and its look: "buy",
// "locked", "video" or "max".
nlohmann::ordered_json UpgradeButtonsJson(engine::World& world);
// The bar's label, fill and whether it can be pressed; whether the popup is open.
nlohmann::ordered_json LevelUpJson(engine::World& world);

}  // namespace app
