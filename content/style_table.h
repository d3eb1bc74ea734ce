#pragma once
// The look of every screen in one place: the palette, the order the interface layers
// are drawn in, the type scale and the spacing. A designer restyles the game here;
// the screens name a role ("a video offer", "a popup panel"), never a colour.
//
// Colours keep a meaning everywhere: green goes on or collects, purple watches a video,
// blue navigates or buys an upgrade, red closes or fights, grey declines, orange is the
// accent of quick actions. Panels that sit on the plain background are opaque, in the
// colour a see-through panel would show there, so the software renderer fills them
// without blending.

#include "engine/base/color.h"

namespace content {

// --- surfaces -------------------------------------------------------------------------
inline constexpr engine::Color kPanel{0.095f, 0.109f, 0.164f, 1};  // HUD panels on the background
inline constexpr engine::Color kBarBack{0.105f, 0.108f, 0.17f, 1};
inline constexpr engine::Color kPopup{0.16f, 0.18f, 0.3f, 0.97f};  // popup panels over the dim
inline constexpr engine::Color kDim{0, 0, 0.04f, 0.62f};           // full screen under a popup
inline constexpr engine::Color kCard{0.2f, 0.24f, 0.44f, 0.97f};   // hub cards, collection entries
inline constexpr engine::Color kCardRim{0.32f, 0.38f, 0.62f, 1};
inline constexpr engine::Color kWell{0, 0, 0, 0.18f};  // a sunken area inside a panel: the collection's grid
inline constexpr engine::Color kScreenBackground{0.12f, 0.15f, 0.3f, 1};  // hub, loading
inline constexpr engine::Color kTitleBackground{0.16f, 0.2f, 0.38f, 1};
inline constexpr engine::Color kStageFloor{0.36f, 0.3f, 0.52f, 1};
inline constexpr engine::Color kLightFace{0.98f, 0.95f, 0.85f, 1};  // the wheel's hub
inline constexpr engine::Color kViewBack{0.86f, 0.9f, 1.0f, 1};     // behind a model on show
inline constexpr engine::Color kPictureBack{0.55f, 0.72f, 0.95f, 1};
inline constexpr engine::Color kPortraitBack{0.2f, 0.24f, 0.44f, 1};  // behind a fighter's picture
inline constexpr engine::Color kLocked{0.1f, 0.1f, 0.16f, 0.92f};     // over what is not unlocked
inline constexpr engine::Color kCover{0.35f, 0.35f, 0.4f, 0.85f};     // over a button that cools down
inline constexpr engine::Color kFrame{0.95f, 0.8f, 0.3f, 1};          // the reveal's picture frame
inline constexpr engine::Color kFrameInside{0.08f, 0.1f, 0.2f, 1};
inline constexpr engine::Color kWarningPanel{0.596f, 0.122f, 0.144f, 1};
inline constexpr engine::Color kDevPanel{0.05f, 0.05f, 0.08f, 0.85f};
inline constexpr engine::Color kFlash{1, 1, 1, 0.55f};
inline constexpr engine::Color kMessageBadge{0.07f, 0.08f, 0.16f, 0.92f};  // a short message over a popup
inline constexpr engine::Color kFadeCover{0.02f, 0.02f, 0.05f, 1};         // a screen fading in
inline constexpr engine::Color kClear{0, 0, 0, 0};                         // takes presses, shows nothing

// --- text -----------------------------------------------------------------------------
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kSoftText{0.82f, 0.86f, 0.97f, 1};  // subtitles, captions, statistics
inline constexpr engine::Color kGoldText{1.0f, 0.86f, 0.3f, 1};    // amounts of gold, levels, titles
inline constexpr engine::Color kDarkText{0.12f, 0.1f, 0.2f, 1};    // on light faces
inline constexpr engine::Color kArrowText{0.5f, 1.0f, 0.45f, 1};
// The logo's letters: gold and orange faces, a dark rim, a soft drop shadow.
inline constexpr engine::Color kLogoSecond{1.0f, 0.55f, 0.2f, 1};
inline constexpr engine::Color kLogoRim{0.16f, 0.06f, 0.24f, 1};
inline constexpr engine::Color kLogoShadow{0, 0, 0.05f, 0.45f};

// --- controls -------------------------------------------------------------------------
inline constexpr engine::Color kCollectButton{0.25f, 0.72f, 0.3f, 1};
inline constexpr engine::Color kVideoButton{0.62f, 0.3f, 0.95f, 1};
inline constexpr engine::Color kNavigateButton{0.27f, 0.42f, 0.85f, 1};
inline constexpr engine::Color kUpgradeButton{0.2f, 0.55f, 0.85f, 1};
inline constexpr engine::Color kCloseButton{0.82f, 0.28f, 0.3f, 1};
inline constexpr engine::Color kDeclineButton{0.35f, 0.37f, 0.45f, 1};
inline constexpr engine::Color kAccentButton{1.0f, 0.55f, 0.15f, 1};
inline constexpr engine::Color kFightButton{0.88f, 0.24f, 0.2f, 1};
inline constexpr engine::Color kTapButton{1.0f, 0.75f, 0.15f, 1};
inline constexpr engine::Color kSettingsButton{0.35f, 0.4f, 0.6f, 1};
inline constexpr engine::Color kSwitchedOff{0.45f, 0.45f, 0.5f, 1};
inline constexpr engine::Color kWarningButton{1.0f, 0.82f, 0.22f, 1};
inline constexpr engine::Color kDevButton{0.238f, 0.259f, 0.32f, 1};
// The round buttons at the left edge.
inline constexpr engine::Color kWheelFace{0.95f, 0.55f, 0.12f, 1};
inline constexpr engine::Color kCollectionFace{0.55f, 0.35f, 0.85f, 1};
inline constexpr engine::Color kMiniGameFace{0.16f, 0.62f, 0.78f, 1};
inline constexpr engine::Color kLockedFace{0.3f, 0.32f, 0.38f, 1};
inline constexpr engine::Color kRoundRim{1, 1, 1, 0.9f};
inline constexpr engine::Color kAlert{0.9f, 0.14f, 0.16f, 1};  // badges, the wheel's pointer, the ad mark

// --- bars, rings and gauges -----------------------------------------------------------
inline constexpr engine::Color kBarFill{0.35f, 0.82f, 1.0f, 1};
inline constexpr engine::Color kExpFill{0.55f, 0.9f, 0.35f, 1};
inline constexpr engine::Color kMergeBoost{0.3f, 0.85f, 0.55f, 1};
inline constexpr engine::Color kSpeedBoost{1.0f, 0.6f, 0.2f, 1};
inline constexpr engine::Color kAllyBar{0.3f, 0.85f, 0.4f, 1};
inline constexpr engine::Color kEnemyBar{0.92f, 0.3f, 0.3f, 1};
inline constexpr engine::Color kGauge{1.0f, 0.6f, 0.1f, 1};
inline constexpr engine::Color kCountdownRing{1, 1, 1, 0.85f};
inline constexpr engine::Color kRingBack{0.08f, 0.09f, 0.14f, 0.8f};
inline constexpr engine::Color kRing{1.0f, 0.78f, 0.2f, 1};

// --- the world: sets, markers, effects ------------------------------------------------
inline constexpr engine::Color kPlatformStone{0.55f, 0.58f, 0.66f, 1};
inline constexpr engine::Color kMergeMarker{0.35f, 1.0f, 0.45f, 0.7f};
inline constexpr engine::Color kSwapMarker{1.0f, 0.6f, 0.2f, 0.7f};
inline constexpr engine::Color kIncomeText{1.0f, 0.86f, 0.25f, 1};
inline constexpr engine::Color kIncomePlate{0.06f, 0.05f, 0.12f, 0.55f};  // behind a "+amount", fades with it
inline constexpr engine::Color kLevelBadge{0.07f, 0.08f, 0.16f, 0.8f};    // behind a monster's level
inline constexpr engine::Color kArenaFloor{0.84f, 0.85f, 0.9f, 1};        // the ring's canvas
inline constexpr engine::Color kRopes{0.85f, 0.2f, 0.25f, 1};
inline constexpr engine::Color kRingApron{0.2f, 0.24f, 0.5f, 1};
inline constexpr engine::Color kRingPost{0.85f, 0.86f, 0.9f, 1};
inline constexpr engine::Color kSpotlight{1.0f, 0.9f, 0.65f, 1};
inline constexpr engine::Color kCrowd{0.2f, 0.17f, 0.32f, 1};  // silhouettes behind the ring
inline constexpr engine::Color kCrowdLight{0.26f, 0.22f, 0.4f, 1};
inline constexpr engine::Color kLamp{1.0f, 0.96f, 0.78f, 1};
inline constexpr engine::Color kPedestal{0.78f, 0.74f, 0.62f, 1};
inline constexpr engine::Color kAllyHit{1.0f, 0.95f, 0.4f, 0.8f};
inline constexpr engine::Color kEnemyHit{1.0f, 0.35f, 0.25f, 0.8f};
inline constexpr engine::Color kSpark{1.0f, 1.0f, 0.85f, 1};
inline constexpr engine::Color kCharge{0.45f, 0.8f, 1.0f, 0.45f};
inline constexpr engine::Color kEyeWhite{0.97f, 0.97f, 0.95f, 1};
inline constexpr engine::Color kFireLow{1.0f, 0.62f, 0.1f, 0.85f};
inline constexpr engine::Color kFireHigh{1.0f, 0.25f, 0.05f, 0.9f};
inline constexpr engine::Color kMergeFlash{1.0f, 0.9f, 0.3f, 0.45f};
inline constexpr engine::Color kMergeSpark{1.0f, 0.78f, 0.2f, 1};
inline constexpr engine::Color kSparkWhite{1, 1, 0.9f, 1};
// The coins a reward sends to the gold counter.
inline constexpr engine::Color kCoin{1.0f, 0.8f, 0.2f, 1};
inline constexpr engine::Color kCoinRim{0.72f, 0.45f, 0.05f, 1};
// The guide's hand.
inline constexpr engine::Color kHandSkin{1.0f, 0.87f, 0.72f, 1};
inline constexpr engine::Color kHandOutline{0.13f, 0.1f, 0.2f, 1};
inline constexpr engine::Color kHandCuff{0.27f, 0.42f, 0.85f, 1};

// --- sorting orders: interface layers, back to front ----------------------------------
namespace layer {
inline constexpr int kScreen = 0;        // the playground HUD, the hub, the title
inline constexpr int kConnectivity = 5;  // over the HUD, under the battle and every popup
inline constexpr int kSideModeHud = 10;
inline constexpr int kBattle = 20;
inline constexpr int kBattleQuestion = 25;  // "Leave the battle?", over the battle screen
inline constexpr int kLevelUp = 20;
inline constexpr int kReveal = 30;
inline constexpr int kPopup = 40;         // settings, the wheel, the side modes' panels
inline constexpr int kSettingsPage = 42;  // statistics and the save code, over the settings
inline constexpr int kCollection = 45;    // the showcase one above it
inline constexpr int kConsolation = 45;
inline constexpr int kOffline = 50;
inline constexpr int kNotice = 50;  // the hub's failed-video notice
inline constexpr int kCoins = 55;   // on their way to the gold counter, over the popups that pay
inline constexpr int kNoVideoMessage = 60;
inline constexpr int kAdError = 70;
inline constexpr int kLoading = 200;
inline constexpr int kFade = 300;  // a scene or the battle fading in, over everything else
// Over the ad banner, whose strip holds the log's toggle; under a full-screen ad.
inline constexpr int kDeveloperLog = 950;
}  // namespace layer

// --- type scale, in canvas units --------------------------------------------------------
namespace font {
inline constexpr int kLogo = 180;
inline constexpr int kCountdown = 160;
inline constexpr int kAmount = 110;  // the big number of a reward
inline constexpr int kIcon = 80;     // a symbol alone on a button
inline constexpr int kTitle = 84;
inline constexpr int kHeading = 64;
inline constexpr int kButton = 56;
inline constexpr int kBody = 46;
inline constexpr int kCaption = 38;
inline constexpr int kSmall = 32;
inline constexpr int kLog = 22;
}  // namespace font

// --- spacing, in canvas units (1080 x 1920; halve for pixels at 540 x 960) -------------
namespace spacing {
inline constexpr float kPopupButtonHeight = 160;
inline constexpr float kMenuButtonHeight = 150;
inline constexpr float kRoundButton = 150;  // 75 pixels at 540 x 960
// From the bottom of the canvas up: the banner strip (0-140), the upgrade buttons
// (145-335), the battle button (340-470), then the row under the field that holds the
// spawn bar and the free speed button (480-610, centred on kSpawnRowY).
inline constexpr float kSpawnRowY = 545;
inline constexpr float kBattleButtonY = 405;
// The top bar's row: the gold counter at the left edge (20-380), then from the right
// edge the home and settings buttons, the experience bar and the level badge, each
// with a gap to the next so nothing in the row overlaps.
inline constexpr float kTopBarY = -90;  // the row's centre, from the top edge
inline constexpr float kTopBarHeight = 130;
struct TopBarSlot {
  float x;  // centre, from the right edge
  float width;
};
inline constexpr TopBarSlot kHomeSlot{-85, 150};
inline constexpr TopBarSlot kSettingsSlot{-240, 140};
inline constexpr TopBarSlot kExpBarSlot{-430, 220};
inline constexpr TopBarSlot kLevelSlot{-615, 130};
}  // namespace spacing

}  // namespace content
