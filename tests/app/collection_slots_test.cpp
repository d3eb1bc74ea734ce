// The collection's slots label each unlocked monster once: its level in the slot's
// corner, with the model's own level badge hidden there.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/driver/collection_commands.h"
#include "app/driver/playground_commands.h"
#include "driver_fixture.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "game/collection/collection_names.h"
#include "game/collection/monster_basement.h"

namespace app {
namespace {

using CollectionSlots = DriverTest;

TEST_F(CollectionSlots, EachShownSlotShowsItsLevelOnce) {
  std::ostringstream out;
  Driver driver([this] { return std::make_unique<GameSession>(options_); }, out);
  RegisterCoreCommands(driver);
  RegisterSceneCommands(driver);
  RegisterPlaygroundCommands(driver);
  RegisterCollectionCommands(driver);
  // Levels 1 and 2 unlocked: level 1's income is 1 and level 2's 2.2, shown as "2".
  for (const char* line :
       {"await-scene Playground", "drag 4 7", "click NewMonsterClose", "collection open", "frames 10"}) {
    driver.RunLine(line);
  }
  ASSERT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
  int slotsWithModels = 0;
  for (MonsterBasement* slot : driver.world().FindObjectsOfType<MonsterBasement>()) {
    engine::GameObject& holder = slot->gameObject();
    if (holder.childCount() != collection_names::kSlotChildrenWithModel || !holder.activeInHierarchy()) continue;
    ++slotsWithModels;
    const std::string level = slot->level->text;
    int shown = 0;
    holder.ForEachInSubtree([&](engine::GameObject& node) {
      const auto* text = node.GetComponent<engine::TextMesh>();
      if (text && text != slot->income.get() && node.activeInHierarchy() && text->text == level) ++shown;
    });
    EXPECT_EQ(shown, 1) << "level " << level;
  }
  EXPECT_EQ(slotsWithModels, 2);
}

}  // namespace
}  // namespace app
