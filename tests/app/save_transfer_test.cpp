// Moving a save through a code: exported from one data folder and imported into a fresh
// one, through the driver and through the command-line functions.

#include "app/save_transfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/driver/playground_commands.h"
#include "app/driver/save_commands.h"
#include "driver_fixture.h"
#include "engine/storage/atomic_file.h"
#include "game/core/save_code.h"

namespace app {
namespace {

class SaveTransferTest : public DriverTest {
 protected:
  void RegisterMoreCommands(Driver& driver) override {
    RegisterPlaygroundCommands(driver);
    RegisterSaveCommands(driver);
  }
  // The game's settings, as the driver prints them, without what an import keeps aside.
  static Json GameSettings(Json settings) {
    for (auto it = settings.begin(); it != settings.end();) {
      it = SaveCode::BelongsToGame(it.key()) ? std::next(it) : settings.erase(it);
    }
    return settings;
  }
  TempFolder elsewhere_;
};

// A game with some progress: a merge, a minute of income, a side mode unlocked.
constexpr const char* kPlayed = "await-scene Playground\nframes 4\ndrag 4 7\nadvance 60\n";

TEST_F(SaveTransferTest, ExportThenImportIntoAFreshFolderBringsBackEveryFieldAndSetting) {
  const std::string code = (elsewhere_ / "save.txt").string();
  const auto played = Run(std::string(kPlayed) + "save export " + code + "\nstate\nsettings\nquit\n");
  ASSERT_TRUE(played[4].value("exported", false)) << played[4];
  const Json state = played[5]["state"];
  const Json settings = played[6]["settings"];

  TempFolder fresh;
  options_.dataDir = fresh.path();
  const auto imported =
      Run("await-scene Playground\nsave import " + code + "\nawait-scene Playground\nstate\nsettings\nquit\n");
  ASSERT_TRUE(imported[1].value("imported", false)) << imported[1];
  // The stored record and settings are the exported ones, byte for byte...
  EXPECT_EQ(GameSettings(imported[4]["settings"]), GameSettings(settings));
  // ...and the game restored from them (its timers have run on since).
  const Json& restored = imported[3]["state"];
  for (const char* field : {"speedLevel", "monsterLevel", "incomeLevel", "gold", "currentEXP", "level", "currentBattle",
                            "highestMonsterLevel", "monstersOnField"}) {
    EXPECT_EQ(restored[field], state[field]) << field;
  }
  EXPECT_NE(imported[4]["settings"].dump().find("saveCode.before-import-"), std::string::npos);
}

TEST_F(SaveTransferTest, ABadCodeIsRefusedWithItsMessageAndTheGameGoesOn) {
  const std::string code = (elsewhere_ / "save.txt").string();
  ASSERT_TRUE(engine::WriteFileAtomically(code, "MURKLE-9-00000000-AAAA\n"));
  const auto lines = Run(std::string(kPlayed) + "state\nsave import " + code + "\nstate\n");
  EXPECT_NE(lines[5].value("error", "").find("newer version"), std::string::npos) << lines[5];
  // Not restarted: the same game, a frame later at most.
  EXPECT_EQ(lines[6]["state"]["gold"], lines[4]["state"]["gold"]);
}

TEST_F(SaveTransferTest, TheCommandLineExportsAndImportsTheFoldersSave) {
  Run(std::string(kPlayed) + "quit\n");
  const std::filesystem::path code = elsewhere_ / "save.txt";
  const TransferResult exported = ExportSaveFromFolder(dataFolder_.path(), code);
  ASSERT_TRUE(exported.done) << exported.message;

  TempFolder fresh;
  const TransferResult imported = ImportSaveIntoFolder(fresh.path(), code);
  ASSERT_TRUE(imported.done) << imported.message;
  engine::Log log;
  log.SetEcho(false);
  engine::Settings original, copy;
  original.AttachFile(dataFolder_ / "settings.json", log);
  copy.AttachFile(fresh / "settings.json", log);
  EXPECT_EQ(copy.GetString("gameData"), original.GetString("gameData"));
  EXPECT_EQ(copy.GetFloat("PlayTime"), original.GetFloat("PlayTime"));

  const TransferResult missing = ImportSaveIntoFolder(fresh.path(), elsewhere_ / "none.txt");
  EXPECT_FALSE(missing.done);
  EXPECT_NE(missing.message.find("could not be read"), std::string::npos) << missing.message;
}

}  // namespace
}  // namespace app
