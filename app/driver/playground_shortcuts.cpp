/*
 * Puts the running playground into states that would otherwise take long play or a real absence:
 * chosen upgrade levels, or the offer shown on return. Each command goes through Subcommands, and
 * the handlers see the subcommand word as args[0], so their own values start at index 1. Both
 * change the live game, step one frame and then report what the interface shows.
 */
#include "app/driver/playground_shortcuts.h"

#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/progression_json.h"
#include "app/driver/subcommands.h"
#include "engine/base/date_time.h"
#include "engine/base/locale.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/offline_reward_manager.h"

namespace app {

namespace {

constexpr float kLongestAbsence = 366.0f * 24 * 3600;  // seconds; a year is far past the offer's cap

// Both ends are allowed: with a top of 8, 1 and 8 pass while 0 and 9 are refused.
int LevelArgument(const Driver::Arguments& args, size_t index, const char* what, int top) {
  const int level = IntArgument(args, index, what);
  if (level < 1 || level > top) {
    throw CommandError(std::string(what) + " must be between 1 and " + std::to_string(top));
  }
  return level;
}

// The three levels (and the gold) as a save would bring them, the prices to match.
Json ReadyUpgrades(Driver& driver, const Driver::Arguments& args) {
  // The count includes the word "ready", so 4 or 5 entries mean 3 or 4 arguments for the user.
  if (args.size() < 4 || args.size() > 5) throw CommandError("ready takes 3 or 4 arguments");
  GameValues& values = RequireValues();
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  if (!catalogue) throw CommandError("the playground has no catalogue");
  const int speed = LevelArgument(args, 1, "speed level", SavedValues::kTopSpeedLevel);
  // The top boxer level is the number of allies in the catalogue, so it follows the game's data.
  const int boxer = LevelArgument(args, 2, "boxer level", static_cast<int>(catalogue->allies.size()));
  const int income = LevelArgument(args, 3, "income level", SavedValues::kTopIncomeLevel);
  if (args.size() == 5) {
    // Gold is checked after the levels and before anything is stored, so a refused command leaves
    // the record as it was.
    const float gold = FloatArgument(args, 4, "gold");
    if (gold < 0) throw CommandError("gold must not be negative");
    values.gold = gold;
  }
  values.speedLevel = speed;
  values.monsterLevel = boxer;
  values.incomeLevel = income;
  // Must follow the three level assignments, or the prices would be worked out from the old
  // levels.
  values.SetPrice();
  driver.StepFrames(1);
  return {{"upgrades", UpgradeButtonsJson(driver.world())}};
}

// The offer a return after `seconds` away would open, for the field as it stands.
Json ShowOffline(Driver& driver, const Driver::Arguments& args) {
  if (args.size() != 2) throw CommandError("show takes 1 argument");
  const float seconds = FloatArgument(args, 1, "seconds");
  if (seconds < 0 || seconds > kLongestAbsence) throw CommandError("seconds must be between 0 and a year");
  OfflineRewardManager* offline = OfflineRewardManager::instance.get();
  const MonsterSpawner* spawner = driver.world().FindObjectOfType<MonsterSpawner>();
  if (!offline || !spawner) throw CommandError("the playground is not running");
  std::vector<int> field;
  for (int index = 0; index < MonsterSpawner::kPlatformCount; ++index) field.push_back(spawner->GetMonsterLevel(index));
  // The moment of leaving is the manager's local clock minus the absence, with fractions of a
  // second dropped: 7200 at 12:00 gives 10:00. It is then passed on as text in the current
  // locale's general format.
  const engine::DateTime left =
      engine::DateTime::FromEpochSeconds(offline->localClock().ToEpochSeconds() - static_cast<std::int64_t>(seconds));
  offline->ShowOfflineEarning(engine::Locale::Current().FormatGeneral(left), field);
  driver.StepFrames(1);
  // The offer may stay closed, so its state is read back, not assumed. A missing canvas counts as
  // closed and a missing label gives empty text.
  const bool open = offline->canvas && offline->canvas->activeInHierarchy();
  return {{"offline",
           {{"open", open},
            {"away", offline->awayTime ? offline->awayTime->text : ""},
            {"reward", offline->reward ? offline->reward->text : ""},
            {"rewardX3", offline->rewardX3 ? offline->rewardX3->text : ""}}}};
}

}  // namespace

// The handlers hold the driver by reference and ask it for the world on each call, so they keep
// working after a restart has replaced the session.
void RegisterPlaygroundShortcuts(Driver& driver) {
  driver.AddCommand(
      "upgrades", "upgrades ready SPEED BOXER INCOME [GOLD]",
      Subcommands{"upgrades",
                  {{"ready", [&driver](const Driver::Arguments& args) { return ReadyUpgrades(driver, args); }}}});
  driver.AddCommand(
      "offline", "offline show SECONDS-AWAY",
      Subcommands{"offline",
                  {{"show", [&driver](const Driver::Arguments& args) { return ShowOffline(driver, args); }}}});
}

}  // namespace app
