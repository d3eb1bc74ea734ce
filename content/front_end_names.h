#pragma once
// The front end's contract: names of the objects the driver clicks and the tests find
// in the start scene, the loading screen, the hub and the playground's settings, home
// and reveal panels.

namespace front_end_names {

// Start scene and loading screen.
inline constexpr const char* kTitleScreen = "TitleScreen";
inline constexpr const char* kLoadingScreen = "LoadingScreen";
inline constexpr const char* kLoadingPanel = "LoadingPanel";
inline constexpr const char* kLoadingBar = "LoadingBar";
inline constexpr const char* kLoadingPercentage = "LoadingPercentage";

// Hub.
inline constexpr const char* kHub = "HubUI";
inline constexpr const char* kBackToMergeButton = "BackToMergeButton";
inline constexpr const char* kQuitButton = "QuitButton";
inline constexpr const char* kErrorContainer = "ErrorContainer";
inline constexpr const char* kAdErrorNotice = "AdErrorNotice";
inline constexpr const char* kAdErrorClose = "AdErrorClose";

// Playground.
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kSettingsCanvas = "SettingsCanvas";
inline constexpr const char* kSettingsPanel = "SettingsPanel";
inline constexpr const char* kMusicToggle = "MusicToggle";
inline constexpr const char* kSoundToggle = "SoundToggle";
inline constexpr const char* kSettingsClose = "SettingsClose";
inline constexpr const char* kNotationButton = "NotationButton";
inline constexpr const char* kTextSizeButton = "TextSizeButton";
inline constexpr const char* kReducedMotionButton = "ReducedMotionButton";
inline constexpr const char* kStatisticsButton = "StatisticsButton";
inline constexpr const char* kStatisticsCanvas = "StatisticsCanvas";
inline constexpr const char* kStatisticsClose = "StatisticsClose";
inline constexpr const char* kExportButton = "ExportButton";
inline constexpr const char* kSaveCodeCanvas = "SaveCodeCanvas";
inline constexpr const char* kSaveCodeClose = "SaveCodeClose";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kRevealPanel = "NewMonsterPanel";
inline constexpr const char* kRevealClose = "NewMonsterClose";
inline constexpr const char* kModelContainer = "NewMonsterModel";

}  // namespace front_end_names
