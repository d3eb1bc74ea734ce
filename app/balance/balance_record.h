#pragma once
// What a balance run measures: one sample of the progress per game minute, and the
// moments the balance targets name (levels reached, first purchase of each upgrade).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct BalanceSample {
  int minute = 0;
  double gold = 0;
  double experience = 0;  // collected in the current level
  int level = 1;
  int highestMonsterLevel = 1;
  int speedLevel = 1;
  int monsterLevel = 1;
  int incomeLevel = 1;
};

struct BalanceRecord {
  std::vector<BalanceSample> samples;
  // Game seconds from the start of the new game; empty when it did not happen.
  std::optional<double> level2, level3;
  std::optional<double> firstSpeedUpgrade, firstMonsterUpgrade, firstIncomeUpgrade;
  int merges = 0;
  int purchases = 0;
  int levelRewards = 0;
  int bubblesTapped = 0;
  int boostsGranted = 0;  // bubbles whose video was watched

  // Notes the moments a sample's levels first show.
  void NoteMilestones(const BalanceSample& now, double seconds);
};

// minute,gold,experience,level,highestMonsterLevel,speedLevel,monsterLevel,incomeLevel
bool WriteBalanceCsv(const std::filesystem::path& file, const BalanceRecord& record, std::string* error);
// The figures against the balance targets, as Markdown lines.
std::string BalanceSummary(const BalanceRecord& record);

}  // namespace app
