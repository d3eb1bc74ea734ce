// Coins a reward sends to the gold counter, in the game as it starts for a player:
// through the loading screen, with the stored motion setting.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/driver/bonus_commands.h"
#include "app/driver/playground_commands.h"
#include "driver_fixture.h"

namespace app {
namespace {

class RewardCoins : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override {
    RegisterPlaygroundCommands(driver);
    RegisterBonusCommands(driver);
  }

  // The objects flying to the counter a moment after a wheel prize of gold (seed 3
  // wins +27.5K on a new game), and the gold then and once the prize is in.
  struct Seen {
    std::size_t flying = 0;
    double goldWhileFlying = 0;
    double goldAfter = 0;
  };
  Seen GoldPrizeOfTheWheel(bool reducedMotion) {
    std::ofstream(dataFolder_.path() / "settings.json")
        << "{\"reducedMotion\": {\"type\": \"int\", \"value\": " << (reducedMotion ? 1 : 0) << "}}\n";
    const auto lines =
        Run("await-scene Playground\nwheel spin free 3\nadvance 4.3\nfind FlyTo\nstate\nadvance 2\nstate\n");
    EXPECT_EQ(lines.size(), 7u);
    if (lines.size() != 7u) return {};
    for (const auto& line : lines) EXPECT_FALSE(line.contains("error")) << line.dump();
    return {lines[3]["found"]["objects"].size(), lines[4]["state"]["gold"].get<double>(),
            lines[6]["state"]["gold"].get<double>()};
  }
};

TEST_F(RewardCoins, AWheelPrizeOfGoldSendsCoinsToTheCounterBeforeItIsCredited) {
  const Seen seen = GoldPrizeOfTheWheel(false);
  EXPECT_EQ(seen.flying, 5u);
  EXPECT_LT(seen.goldWhileFlying, 27500);
  EXPECT_GE(seen.goldAfter, seen.goldWhileFlying + 27500);
}

TEST_F(RewardCoins, WithReducedMotionNoCoinsFlyAndTheGoldIsTheSame) {
  const Seen seen = GoldPrizeOfTheWheel(true);
  EXPECT_EQ(seen.flying, 0u);
  EXPECT_GE(seen.goldAfter, seen.goldWhileFlying + 27500);
}

}  // namespace
}  // namespace app
