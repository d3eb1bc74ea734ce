#pragma once
// The one palette of the playground's interface: bright, friendly, high contrast.

#include "engine/base/color.h"

namespace content {

// The panels and bar backs sit on the plain background: opaque, with the colour a
// see-through panel would show there, so the software renderer fills them without
// blending.
inline constexpr engine::Color kPanel{0.095f, 0.109f, 0.164f, 1};
inline constexpr engine::Color kGoldText{1.0f, 0.86f, 0.3f, 1};
inline constexpr engine::Color kBarBack{0.105f, 0.108f, 0.17f, 1};
inline constexpr engine::Color kBarFill{0.35f, 0.82f, 1.0f, 1};
inline constexpr engine::Color kExpFill{0.55f, 0.9f, 0.35f, 1};
inline constexpr engine::Color kUpgradeButton{0.2f, 0.55f, 0.85f, 1};
inline constexpr engine::Color kSpeedButton{1.0f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kVideoBadge{0.62f, 0.3f, 0.95f, 1};
inline constexpr engine::Color kArrowText{0.5f, 1.0f, 0.45f, 1};
inline constexpr engine::Color kFlash{1, 1, 1, 0.55f};
inline constexpr engine::Color kDim{0, 0, 0.04f, 0.62f};
inline constexpr engine::Color kPopup{0.16f, 0.18f, 0.3f, 0.97f};
inline constexpr engine::Color kCollectButton{0.25f, 0.72f, 0.3f, 1};
inline constexpr engine::Color kMergeBoost{0.3f, 0.85f, 0.55f, 1};
inline constexpr engine::Color kSpeedBoost{1.0f, 0.6f, 0.2f, 1};
// The front end's buttons: go somewhere, stop or close, and a switch that is off.
inline constexpr engine::Color kNavigateButton{0.27f, 0.42f, 0.85f, 1};
inline constexpr engine::Color kCloseButton{0.82f, 0.28f, 0.3f, 1};
inline constexpr engine::Color kSwitchedOff{0.45f, 0.45f, 0.5f, 1};
inline constexpr engine::Color kSettingsButtonColor{0.35f, 0.4f, 0.6f, 1};

// From the bottom of the 1920-unit canvas up: the banner strip (0-140), the upgrade
// buttons (145-335), the battle button (340-470), then the row under the field that
// holds the spawn bar and the free speed button (480-610, centred on kSpawnRowY).
inline constexpr float kSpawnRowY = 545;
inline constexpr float kBattleButtonY = 405;

}  // namespace content
