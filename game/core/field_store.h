#pragma once

#include <vector>

// What the central record and the save record need of the playground's spawner: the
// platforms it lists as occupied, the level standing on one, and the two ways the field
// is filled when the playground starts. The spawner on the "GameManager" object
// implements it.
class FieldStore {
 public:
  // Indices (0 to 15) of the platforms holding a monster, in the spawner's order.
  std::vector<int> occupiedPositions;

  // Rebuilds the field from the saved levels by platform index (0 or less: empty).
  virtual void LoadMap(const std::vector<int>& monstersOnField) = 0;
  // Places the monsters of a new game.
  virtual void FirstPlay() = 0;
  // Level of the monster on the platform with this index; -1 if no such platform exists.
  virtual int GetMonsterLevel(int platformIndex) const = 0;

 protected:
  ~FieldStore() = default;
};
