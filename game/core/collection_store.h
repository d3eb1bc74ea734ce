#pragma once

// What the central record and the save record need of the monster collection: the
// highest level reached so far and the reload of the collection up to a level. The
// collection on the "GameManager" object implements it.
class CollectionStore {
 public:
  int highestMonsterLevel = 0;

  // Unlocks the ladder up to `highestLevel` and refreshes what shows it.
  virtual void LoadCollection(int highestLevel) = 0;
  // The level of the ladder's top monster.
  virtual int TopMonsterLevel() const = 0;

 protected:
  ~CollectionStore() = default;
};
