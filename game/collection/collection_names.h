#pragma once
// The collection screens' contract: the names, layer and child indices by which the
// browser's objects find one another. Scene builder, components, driver and tests all
// spell them from here.

#include "game/core/playground_names.h"

namespace collection_names {

inline constexpr const char* kCollectionUI = "CollectionUI";  // its first child is the collection screen
inline constexpr const char* kCollectionScreen = "CollectionScreen";
inline constexpr const char* kCollectionCount = "CollectionCount";  // "Unlocked: h/N"
inline constexpr const char* kCollectionList = "CollectionList";
inline constexpr const char* kShowcaseScreen = "ShowcaseScreen";
inline constexpr const char* kCollectionHudButton = "CollectionButton";
inline constexpr const char* kCloseButton = "CollectionCloseButton";
inline constexpr const char* kInfoLeftArrow = "InfoLeft";
inline constexpr const char* kInfoRightArrow = "InfoRight";

// The layer of the camera that draws models into the interface.
inline constexpr const char* kCanvasCamLayer = playground_names::kCanvasCamLayer;

// A grid button: child 1 the picture, which carries the entry; under the picture,
// child 0 the lock overlay, child 1 the name label, child 2 the slot's view.
inline constexpr int kButtonPicture = 1;
inline constexpr int kLockOverlay = 0;
inline constexpr int kNameLabel = 1;
inline constexpr int kSlotView = 2;

// A slot: child 0 the stand whose rotation the model takes, child 1 the camera with
// the income (child 0) and level (child 1) texts, child 2 the pedestal, child 3 the model.
inline constexpr int kSlotStand = 0;
inline constexpr int kSlotCamera = 1;
inline constexpr int kSlotIncomeText = 0;
inline constexpr int kSlotLevelText = 1;
inline constexpr int kSlotPedestal = 2;
inline constexpr int kSlotModel = 3;
inline constexpr int kSlotChildrenWithModel = 4;

}  // namespace collection_names
