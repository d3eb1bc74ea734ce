#pragma once
// Claiming the data folder for this run of the game, before anything in it is read: a
// second game on a folder another one holds is refused with a message that names the
// holder, and writes nothing.

#include <optional>
#include <ostream>

#include "app/app_options.h"
#include "engine/storage/data_folder_lock.h"

namespace app {

struct DataFolderClaim {
  bool refused = false;
  std::optional<engine::DataFolderLock> lock;  // held for the run
};

// Writes why to `err` when the claim is refused, and a warning when the folder cannot
// be locked at all (the game then plays on, as it does when it cannot store).
DataFolderClaim ClaimDataFolder(const AppOptions& options, std::ostream& err);

}  // namespace app
