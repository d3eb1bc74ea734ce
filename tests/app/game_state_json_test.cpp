/*
 * Puts known values into a built playground and compares the JSON state shown for it with the
 * saved record made from the same objects. Field names are compared as ordered lists, so a
 * missing, extra or misplaced field fails; then single values are read back to see that floats
 * keep their short decimal form.
 */
#include "app/driver/game_state_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/storage/json_record.h"
#include "game/core/game_data.h"
#include "game/core/playground_fixture.h"

namespace app {
namespace {

std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(GameStateJson, ShowsEverySavedFieldInRecordOrderThenTheUnsavedClocks) {
  core_test::Playground scene;
  scene.Build();
  scene.world.Step(core_test::kStep);
  GameValues& values = *scene.values;
  values.gold = 1234.5;
  values.currentBattle = 6;
  values.timeToMiniGame = 599.9f;
  values.playTime = 0.1f;
  values.interDelay = 30;
  values.inactiveTimer = 1.5f;
  scene.collection->highestMonsterLevel = 4;
  scene.field->occupiedPositions = {2};
  scene.field->levels = {{2, 3}};
  scene.boosts->speedTimer = 0.3f;

  const Json state = GameStateJson(values, scene.collection, scene.field);
  // The expected names come from the record itself; the size check fails first when a field is
  // added to it or dropped from it.
  std::vector<std::string> expectedKeys =
      Keys(Json::parse(engine::ToJson(GameData(values, scene.collection, scene.field))));
  ASSERT_EQ(expectedKeys.size(), 21u) << "the record's own field list";
  for (const char* clock : {"playTime", "interDelay", "inactiveTimer"}) {
    expectedKeys.push_back(clock);
  }
  EXPECT_EQ(Keys(state), expectedKeys);

  EXPECT_EQ(state["gold"], 1234.5);
  EXPECT_EQ(state["currentBattle"], 6);
  EXPECT_EQ(state["highestMonsterLevel"], 4);
  EXPECT_EQ(state["monstersOnField"][2], 3);
  // Floats as written, not widened.
  EXPECT_EQ(state.dump().find("0.10000000149"), std::string::npos) << state.dump();
  // A float widened to double would be 599.9000244140625 here and differ from the double 599.9;
  // 1.5 below is exact in both types.
  EXPECT_EQ(state["timeToMiniGame"], 599.9);
  EXPECT_EQ(state["speedTimer"], 0.3);
  EXPECT_EQ(state["playTime"], 0.1);
  EXPECT_EQ(state["inactiveTimer"], 1.5);
}

}  // namespace
}  // namespace app
