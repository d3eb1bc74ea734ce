#pragma once
// The bonus screens' contract: the names and child indices by which the wheel popup,
// its prize labels and the timed HUD buttons are found. The scene builder, the
// components, the driver and the tests all spell them from here.

namespace bonus_names {

// The wheel popup and its parts.
inline constexpr const char* kWheelPopup = "FortuneWheel";
inline constexpr const char* kWheelCircle = "WheelCircle";
inline constexpr const char* kWheelBackButton = "WheelBackButton";
inline constexpr const char* kFreeSpinButton = "SpinFreeButton";
inline constexpr const char* kVideoSpinButton = "SpinVideoButton";

// Sector prize labels are chosen by their object's name; any other name keeps its text.
inline constexpr const char* kHalfPrizeLabel = "Text (2)";   // M x 0.5
inline constexpr const char* kFivePrizeLabel = "Text (5)";   // M x 5
inline constexpr const char* kThreePrizeLabel = "Text (6)";  // M x 3
inline constexpr const char* kFifthPrizeLabel = "Text (8)";  // M / 5

// The free spin button: its cover image and its label, by child index.
inline constexpr int kFreeSpinCover = 0;
inline constexpr int kFreeSpinLabel = 1;

// HUD buttons of the left column.
inline constexpr const char* kWheelHudButton = "WheelButton";
inline constexpr const char* kWheelBadge = "WheelBadge";
inline constexpr const char* kMiniGameHudButton = "MiniGameButton";
inline constexpr const char* kInactivityRing = "InactiveTimer";
inline constexpr const char* kPendingRewardLabel = "PendingRewardLabel";

// Build number of the mini-game scene.
inline constexpr int kMiniGameScene = 2;

}  // namespace bonus_names
