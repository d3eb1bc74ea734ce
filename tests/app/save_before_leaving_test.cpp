// Autosaves write in the background; a pause, a focus loss and a quit (after which a
// phone may kill the game, or the process ends) leave the game on disk before they
// return, whatever autosave was still being written.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_record.h"
#include "engine/temp_folder.h"
#include "game/core/game_values.h"
#include "game/core/save_system.h"

namespace app {
namespace {

// The gold of the game saved in the data folder's file, read without a store of its own.
double GoldOnDisk(const std::filesystem::path& data) {
  const std::optional<std::string> text = engine::ReadWholeFile(data / "settings.json");
  if (!text) return -1;
  GameData record;
  const Json settings = Json::parse(*text);
  if (!engine::FromJson(settings.at(std::string(SaveSystem::gameDataKey)).at("value").get<std::string>(), record)) {
    return -1;
  }
  return record.gold;
}

struct LeavingRow {
  const char* name;
  std::function<void(GameSession&)> leave;
};

class SaveBeforeLeaving : public ::testing::TestWithParam<LeavingRow> {};

TEST_P(SaveBeforeLeaving, PutsTheGameOnDiskBeforeItReturns) {
  TempFolder folder;
  AppOptions options;
  options.dataDir = folder / "data";
  options.quietLog = true;
  std::ostringstream out;
  Driver driver([&options] { return std::make_unique<GameSession>(options); }, out);
  RegisterCoreCommands(driver);
  RegisterPlaygroundCommands(driver);
  driver.world().settings().SetFloat(GameValues::kAutosaveSecondsKey, 1);
  ASSERT_TRUE(driver.session().RunUntilPlayground(Driver::kFixedStep));
  // Stepped without the driver's commands, which wait for the disk after each: a dozen
  // autosaves handed to the writer, the last perhaps still under way.
  for (int frame = 0; frame < 12 * 60; ++frame) driver.world().Step(Driver::kFixedStep);
  GameValues::values->gold = 7654321;

  GetParam().leave(driver.session());
  EXPECT_EQ(GoldOnDisk(folder / "data"), 7654321);
}

INSTANTIATE_TEST_SUITE_P(
    Events, SaveBeforeLeaving,
    ::testing::Values(LeavingRow{"Pause", [](GameSession& game) { game.world().ApplicationPause(true); }},
                      LeavingRow{"FocusLoss", [](GameSession& game) { game.world().ApplicationFocus(false); }},
                      LeavingRow{"Quit", [](GameSession& game) { game.Quit(); }}),
    [](const ::testing::TestParamInfo<LeavingRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace app
