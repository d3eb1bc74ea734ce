#pragma once
// The battle scene's contract: the names, tags, layer and child indices by which the
// battle's objects find one another. The scene builder, the components, the driver and
// the test fixtures all spell them from here.

#include "game/core/playground_names.h"

namespace battle_names {

// Objects found by name.
inline constexpr const char* kBattleField = "BattleField";  // root of the battle set
// The controls and result panels the driver and the tests press and look for.
inline constexpr const char* kBattleButton = "BattleButton";  // opens the battle
inline constexpr const char* kAttackButton = "AttackButton";  // starts the fight
inline constexpr const char* kTapButton = "TapTap";           // fills the power gauge
inline constexpr const char* kWinPanel = "WinPanel";
inline constexpr const char* kLosePanel = "LosePanel";

// Tags: the movement components find the attack button and each other by these.
inline constexpr const char* kAttackButtonTag = "AttackBtn";
inline constexpr const char* kAllyTag = "Ally";
inline constexpr const char* kEnemyTag = "Enemy";

// The render layer the battle camera draws.
inline constexpr const char* kBattleLayer = playground_names::kCanvasCamLayer;

// Children of "BattleField".
inline constexpr int kAllySide = 0;
inline constexpr int kEnemySide = 1;
inline constexpr int kArena = 2;  // shown and hidden with the two sides

// Children of a side: the marker whose rotation the model takes, then the model.
inline constexpr int kSideMarker = 0;
inline constexpr int kSideModel = 1;

// Of a battle model: the point where hit effects appear.
inline constexpr int kHitPoint = 3;

// Of the battle button's canvas: the part the button shows.
inline constexpr int kBattleScreen = 0;

}  // namespace battle_names
