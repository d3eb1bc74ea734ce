/*
 * These tests cover the monster catalogue: what it holds after waking, how a saved level is
 * restored and how the highest level rises. The fixture fills it with five records and then
 * listens to its notifications. LoadCollection is the usual first step, and later calls are
 * checked against the level and strongest monster it left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/core/observer.h"
#include "game/playground/collection_entries.h"
#include "game/playground/monster_collections.h"

namespace {

// Stands in for the collection browser and counts the entries it is asked to add.
class CountingEntries : public engine::Component, public CollectionEntries {
 public:
  void AddToCollection() override { ++entries; }
  int entries = 0;
};

class EventLog : public IObserver {
 public:
  void OnNotify(GameAction action) override { heard.push_back(action); }
  std::vector<GameAction> heard;
};

class CatalogueTest : public ::testing::Test {
 protected:
  CatalogueTest() {
    world.log().SetEcho(false);
    // The records are added before the build ends, and the observer joins after it, so the log
    // holds just what the tests themselves cause.
    world.BeginBuild();
    engine::GameObject& manager = world.CreateObject("GameManager");
    collections = &manager.AddComponent<MonsterCollections>();
    // Levels start at 1 and indexes at 0, so the record of level 3 is allies[2].
    for (int level = 1; level <= 5; ++level) {
      Ally ally;
      ally.level = level;
      collections->allies.push_back(ally);
    }
    world.EndBuild();
    collections->AddObserver(&events);
  }

  engine::World world;
  MonsterCollections* collections = nullptr;
  EventLog events;
};

TEST_F(CatalogueTest, WakeSetsTheInstanceAndLevelOne) {
  EXPECT_EQ(MonsterCollections::instance.get(), collections);
  EXPECT_EQ(collections->highestMonsterLevel, 1);
  EXPECT_EQ(collections->strongestMonster, nullptr);
}

// The index is that of the record expected as the strongest, which is the saved level less one,
// but at most 4.
struct RestoreCase {
  int saved;
  int strongestIndex;
};

class CatalogueRestore : public CatalogueTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(CatalogueRestore, TakesTheSavedLevelAndItsStrongestMonster) {
  collections->LoadCollection(GetParam().saved);
  // The saved level is kept as it is, even past the ladder: a save of 9 leaves the highest level
  // at 9 while the strongest monster is the fifth record.
  EXPECT_EQ(collections->highestMonsterLevel, GetParam().saved);
  EXPECT_EQ(collections->strongestMonster, &collections->allies[GetParam().strongestIndex]);
  EXPECT_EQ(events.heard, std::vector<GameAction>{GameAction::CollectionReady});
}

INSTANTIATE_TEST_SUITE_P(Levels, CatalogueRestore,
                         ::testing::Values(RestoreCase{1, 0}, RestoreCase{3, 2}, RestoreCase{5, 4}, RestoreCase{9, 4}));

TEST_F(CatalogueTest, TheBrowserGetsOneEntryPerRecordLockedOrNot) {
  auto& entries = world.CreateObject("Showroom").AddComponent<CountingEntries>();
  collections->LoadCollection(2);
  EXPECT_EQ(entries.entries, 5);
}

TEST_F(CatalogueTest, AHigherLevelRaisesTheHighestLevelAndALowerOneDoesNot) {
  collections->LoadCollection(2);
  // An equal level counts as no rise, so the call returns false and the strongest monster stays.
  EXPECT_FALSE(collections->RaiseHighestMonsterLevel(2));
  EXPECT_FALSE(collections->RaiseHighestMonsterLevel(1));
  EXPECT_EQ(collections->strongestMonster, &collections->allies[1]);
  EXPECT_TRUE(collections->RaiseHighestMonsterLevel(4));
  EXPECT_EQ(collections->highestMonsterLevel, 4);
  EXPECT_EQ(collections->strongestMonster, &collections->allies[3]);
}

TEST_F(CatalogueTest, ALevelPastTheLadderReadsAsTheTopRecord) {
  EXPECT_TRUE(collections->HasLevel(5));
  // HasLevel tells whether a record exists, while AllyOfLevel falls back to the top one. A caller
  // that must know the difference has to ask HasLevel first.
  EXPECT_FALSE(collections->HasLevel(6));
  EXPECT_FALSE(collections->HasLevel(0));
  EXPECT_EQ(&collections->AllyOfLevel(3), &collections->allies[2]);
  EXPECT_EQ(&collections->AllyOfLevel(6), &collections->allies[4]);
}

}  // namespace
