#include "app/driver/save_commands.h"

#include <string>

#include "app/driver/driver.h"
#include "app/save_transfer.h"
#include "engine/core/world.h"
#include "game/core/game_values.h"

namespace app {

namespace {

constexpr const char* kSaveUsage = "save export FILE | save import FILE";

Json Reply(const TransferResult& result, const char* what) {
  if (!result.done) throw CommandError(result.message);
  return {{what, true}, {"message", result.message}};
}

}  // namespace

void RegisterSaveCommands(Driver& driver) {
  driver.AddCommand("save", kSaveUsage, [&driver](const Driver::Arguments& args) -> Json {
    ExpectArgumentCount(args, 2);
    const std::filesystem::path file = args[1];
    if (args[0] == "export") {
      // What is on the screen now, not what the last save left.
      if (GameValues* values = GameValues::values.get()) values->StorePlayTimeAndSave();
      return Reply(ExportSaveCode(driver.world().settings(), file), "exported");
    }
    if (args[0] == "import") {
      // The code is checked before the game stops: a refused code changes nothing.
      TransferResult result = CheckSaveCodeFile(file);
      if (!result.done) throw CommandError(result.message);
      driver.Restart([&](const std::filesystem::path& dataFolder) { result = ImportSaveIntoFolder(dataFolder, file); });
      return Reply(result, "imported");
    }
    throw CommandError(kSaveUsage);
  });
}

}  // namespace app
