/*
 * Prices an offline absence from the shipped ally table and compares both the manager's gold and
 * the popup's two texts with a sum worked out here. The catalogue is filled first, then the popup
 * is built, the clock is pinned and the offer is shown for a field of monsters. The locale is set
 * before all this because the save time travels as formatted text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/catalogue_table.h"
#include "content/offline_popup.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"
#include "game/playground/offline_reward_manager.h"

namespace content {
namespace {

// The offline offer of a save two hours old with three level-1 monsters, priced with
// the shipped ladder.
TEST(OfflineEarnings, TheWorkedExampleWithTheShippedIncomes) {
  engine::Locale::SetCurrent(engine::Locale::EnUs());
  engine::World world;
  world.log().SetEcho(false);
  const auto allies = ParseAllyTable(ShippedAllyTable());
  ASSERT_TRUE(allies.errors.empty());
  ASSERT_FALSE(allies.rows.empty());
  auto& catalogue = world.CreateObject("GameManager").AddComponent<MonsterCollections>();
  for (const AllyRow& row : allies.rows) {
    Ally ally;
    ally.level = row.level;
    ally.income = row.income;
    catalogue.allies.push_back(ally);
  }
  BuildOfflineEarnings(world);
  OfflineRewardManager& offline = *OfflineRewardManager::instance;
  constexpr std::int64_t kNow = 1'800'000'000;
  // A fixed clock makes the absence exactly 7200 seconds, so the gold can be compared without a
  // tolerance.
  offline.localClock = [] { return engine::DateTime::FromEpochSeconds(kNow); };
  const std::string twoHoursAgo =
      engine::Locale::Current().FormatGeneral(engine::DateTime::FromEpochSeconds(kNow - 7200));

  std::vector<int> field(16, 0);
  field[0] = field[1] = field[2] = 1;
  offline.ShowOfflineEarning(twoHoursAgo, field);

  // Seconds away, times the summed income of the three monsters, times 0.01: an income of 5 each
  // would give 7200 * 15 * 0.01 = 1080.
  const double expected = 7200 * (3 * allies.rows[0].income) * 0.01;
  EXPECT_DOUBLE_EQ(offline.rewardGold, expected);
  ASSERT_NE(world.Find("OfflineEarnings"), nullptr) << "the popup is shown";
  EXPECT_EQ(world.Find("OfflineReward")->GetComponent<engine::Text>()->text, GameValues::FormatNumber(expected));
  EXPECT_EQ(world.Find("OfflineRewardX3")->GetComponent<engine::Text>()->text, GameValues::FormatNumber(expected * 3));
}

}  // namespace
}  // namespace content
