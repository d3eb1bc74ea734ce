/*
 * Gathers the command families behind one call, so a front end can fill its driver without knowing
 * each family.
 */
#include "app/driver/game_commands.h"

#include "app/driver/ads_commands.h"
#include "app/driver/battle_commands.h"
#include "app/driver/bonus_commands.h"
#include "app/driver/collection_commands.h"
#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/playground_commands.h"
#include "app/driver/playground_shortcuts.h"
#include "app/driver/remote_commands.h"
#include "app/driver/save_commands.h"
#include "app/driver/scene_commands.h"
#include "app/driver/sidemode_commands.h"

namespace app {

// AddCommand lets a later command replace an earlier one of the same name, so if two families
// shared a name, the order of these calls would decide which one runs.
void RegisterGameCommands(Driver& driver) {
  RegisterCoreCommands(driver);
  RegisterPlaygroundCommands(driver);
  RegisterPlaygroundShortcuts(driver);
  RegisterAdsCommands(driver);
  RegisterRemoteCommands(driver);
  RegisterBattleCommands(driver);
  RegisterBonusCommands(driver);
  RegisterCollectionCommands(driver);
  RegisterSideModeCommands(driver);
  RegisterSceneCommands(driver);
  RegisterSaveCommands(driver);
}

}  // namespace app
