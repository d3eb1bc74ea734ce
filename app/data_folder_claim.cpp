/*
 * Turns the options into one of three results: a claim that owns the lock, a refused claim, or a
 * claim with neither, on which the game can still play. The folder is made first because the lock
 * file lives inside it, and only a lock held elsewhere sets the refusal.
 */
#include "app/data_folder_claim.h"

#include <string>
#include <variant>

#include "app/game_session.h"
#include "engine/storage/data_folder.h"

namespace app {

DataFolderClaim ClaimDataFolder(const AppOptions& options, std::ostream& err) {
  DataFolderClaim claim;
  const std::filesystem::path folder = GameSession::DataFolderOf(options);
  if (!engine::EnsureFolder(folder)) return claim;  // the session says why and plays without storage
  auto outcome = engine::DataFolderLock::Take(folder / (std::string(kAppName) + ".lock"));
  if (auto* lock = std::get_if<engine::DataFolderLock>(&outcome)) {
    // Moved into the claim, so the lock lasts as long as the caller keeps the claim.
    claim.lock = std::move(*lock);
  } else if (const auto* held = std::get_if<engine::DataFolderLock::Held>(&outcome)) {
    claim.refused = true;
    // A holder of 4312 prints as "process 4312"; 0 or less names no process.
    err << "murkle-arena: the data folder " << folder.string() << " is in use by another game ("
        << (held->holder > 0 ? "process " + std::to_string(held->holder) : std::string("a process just starting"))
        << "); quit that one first, or give another folder with --data-dir\n";
  } else {
    err << "murkle-arena: warning: " << std::get<engine::DataFolderLock::Unavailable>(outcome).reason
        << "; another game on this folder would not be noticed\n";
  }
  return claim;
}

}  // namespace app
