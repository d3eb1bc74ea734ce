#pragma once
// The playground scene's contract: the names, tags, layers and child indices by which
// its objects find one another. The scene builder, the components and the test
// fixtures all spell them from here, so a rename cannot leave one of them behind.

namespace playground_names {

// Objects found by name; they must be active when looked up.
inline constexpr const char* kGameManager = "GameManager";    // central record, catalogue, spawner
inline constexpr const char* kNewMonsterUI = "NewMonsterUI";  // the reveal panel's root
inline constexpr const char* kTrashbin = "Trashbin";          // parent of the income popups
inline constexpr const char* kFirstMergeGuideMessage = "FirstMergeGuideMessage";

// Tags.
inline constexpr const char* kMonsterTag = "Monster";
inline constexpr const char* kPlatformTag = "Platform";

// Layers the content declares: what the drag ray tests, what the monsters stand on,
// the collection's showroom, and the models that cameras other than the main one
// draw (the battle set, the collection's slots).
inline constexpr const char* kPlatformLayer = "Platform";
inline constexpr const char* kMonsterLayer = "Monster";
inline constexpr const char* kShowroomLayer = "Showroom";
inline constexpr const char* kCanvasCamLayer = "CanvasCam";

// Children by index.
inline constexpr int kStandingMonster = 0;  // of a platform: the monster on it
inline constexpr int kRevealPanel = 0;      // of "NewMonsterUI"
inline constexpr int kMergeMarker = 0;      // of a monster: shown on merge targets
inline constexpr int kSwapMarker = 1;       // of a monster: shown on the swap target
inline constexpr int kModel = 2;            // of a monster: its model, built at start-up

}  // namespace playground_names
