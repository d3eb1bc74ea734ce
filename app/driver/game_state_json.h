#pragma once

#include "app/driver/driver.h"

class CollectionStore;
class FieldStore;
class GameValues;

namespace app {

// The game's state for the headless driver and bug reports: every field of the save
// record as the next save would write it, in the record's order (its own field list),
// then the central record's clocks that are not saved.
Json GameStateJson(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner);

}  // namespace app
