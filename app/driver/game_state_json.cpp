#include "app/driver/game_state_json.h"

#include <charconv>
#include <cstdlib>

#include "engine/base/number_chars.h"
#include "engine/storage/json_record.h"
#include "game/core/game_data.h"
#include "game/core/game_values.h"

namespace app {

namespace {

// A float as the double its shortest text names (0.1f prints as 0.1, not as the widened
// 0.10000000149011612), so the printed state reads like the values the game shows.
double Shortest(float value) {
  char text[32];
  const auto end = engine::ToChars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace

Json GameStateJson(const GameValues& values, const CollectionStore* collections, const FieldStore* spawner) {
  // The record's writer already prints floats in their shortest text.
  Json state = Json::parse(engine::ToJson(GameData(values, collections, spawner)));
  state["playTime"] = Shortest(values.playTime);
  state["interDelay"] = Shortest(values.interDelay);
  state["inactiveTimer"] = Shortest(values.inactiveTimer);
  return state;
}

}  // namespace app
