#pragma once

// The collection browser's grid as the monster collection fills it: one entry per ally
// record, appended in ladder order when the playground starts. The browser decides by
// itself which entries are locked.
class CollectionEntries {
 public:
  // Appends the entry for the next entry number.
  virtual void AddToCollection() = 0;

 protected:
  // Virtual so that the engine's component lookup can find the carrier.
  virtual ~CollectionEntries() = default;
};
