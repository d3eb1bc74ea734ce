/*
 * Turns the progress of a balance run into results: the moments at which milestones were first
 * reached, a CSV table and a Markdown summary. NoteMilestones is meant to be called again and
 * again during play with the current sample, and fills in the record's optional times. The two
 * writers only read the record, so they belong after the run.
 */
#include "app/balance/balance_record.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/core/game_values.h"

namespace app {

namespace {

// The first time sticks: once moment is set, later calls leave it alone. It is the time of the
// call that saw the change, so it is as exact as the calls are frequent.
void NoteFirst(std::optional<double>& moment, bool reached, double seconds) {
  if (reached && !moment) moment = seconds;
}

std::string MinutesAndSeconds(const std::optional<double>& seconds) {
  if (!seconds) return "not within the run";
  // Fractions of a second are cut off: 754.6 becomes "12:34 (754 s)".
  const int whole = static_cast<int>(*seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d (%d s)", whole / 60, whole % 60, whole);
  return text;
}

}  // namespace

// The comparisons are thresholds, not equalities, so a jump between two calls is not missed: going
// from level 1 to 3 sets level2 and level3 to the same time. An upgrade counts as bought once its
// level is above 1.
void BalanceRecord::NoteMilestones(const BalanceSample& now, double seconds) {
  NoteFirst(level2, now.level >= 2, seconds);
  NoteFirst(level3, now.level >= 3, seconds);
  NoteFirst(firstSpeedUpgrade, now.speedLevel > 1, seconds);
  NoteFirst(firstMonsterUpgrade, now.monsterLevel > 1, seconds);
  NoteFirst(firstIncomeUpgrade, now.incomeLevel > 1, seconds);
}

bool WriteBalanceCsv(const std::filesystem::path& file, const BalanceRecord& record, std::string* error) {
  std::ofstream out(file);
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  // The column names must stay in the order of the fields written in the loop below.
  out << "minute,gold,experience,level,highestMonsterLevel,speedLevel,monsterLevel,incomeLevel\n";
  // 17 significant digits are enough for a double to be read back unchanged.
  out.precision(17);
  for (const BalanceSample& s : record.samples) {
    out << s.minute << ',' << s.gold << ',' << s.experience << ',' << s.level << ',' << s.highestMonsterLevel << ','
        << s.speedLevel << ',' << s.monsterLevel << ',' << s.incomeLevel << '\n';
  }
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::string BalanceSummary(const BalanceRecord& record) {
  std::ostringstream text;
  // An empty record falls back to a default sample, so the table can still be built.
  const BalanceSample last = record.samples.empty() ? BalanceSample{} : record.samples.back();
  // The targets are fixed text for the reader; nothing here compares them with the run. The blank
  // line before the counts ends the Markdown table.
  text << "| measure | target | this run |\n|---|---|---|\n"
       << "| player level 2 | about 1 minute | " << MinutesAndSeconds(record.level2) << " |\n"
       << "| player level 3 | 5-10 minutes | " << MinutesAndSeconds(record.level3) << " |\n"
       << "| first speed upgrade | 5-15 minutes | " << MinutesAndSeconds(record.firstSpeedUpgrade) << " |\n"
       << "| first spawn-level upgrade | 5-15 minutes | " << MinutesAndSeconds(record.firstMonsterUpgrade) << " |\n"
       << "| first income upgrade | 5-15 minutes | " << MinutesAndSeconds(record.firstIncomeUpgrade) << " |\n"
       << "| highest monster level after " << last.minute << " min | - | " << last.highestMonsterLevel << " |\n"
       << "| gold after " << last.minute << " min | - | " << GameValues::FormatNumber(last.gold) << " |\n"
       << "| player level after " << last.minute << " min | - | " << last.level << " |\n"
       << "| upgrade levels (speed / spawn / income) | - | " << last.speedLevel << " / " << last.monsterLevel << " / "
       << last.incomeLevel << " |\n"
       << "\nMerges " << record.merges << ", purchases " << record.purchases << ", level rewards "
       << record.levelRewards << ", bubbles tapped " << record.bubblesTapped << " (boosts granted "
       << record.boostsGranted << ").\n";
  return text.str();
}

}  // namespace app
