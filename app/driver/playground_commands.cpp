#include "app/driver/playground_commands.h"

#include "app/driver/driver.h"
#include "app/driver/game_state_json.h"
#include "app/driver/progression_json.h"
#include "app/driver/scene_commands.h"
#include "engine/render/camera.h"
#include "engine/core/world.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"
#include "game/core/playground_names.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;
constexpr float kMonsterGrabHeight = 0.6f;  // the middle of a monster's collider


// The level on each platform as the save would record it, and the spawner's list.
Json FieldJson(engine::World& world) {
  const MonsterSpawner* spawner = world.FindObjectOfType<MonsterSpawner>();
  if (!spawner) throw CommandError("the playground has no spawner");
  Json levels = Json::array();
  for (int index = 0; index < MonsterSpawner::kPlatformCount; ++index) {
    levels.push_back(spawner->GetMonsterLevel(index));
  }
  return {{"levels", levels}, {"occupiedPositions", spawner->occupiedPositions}};
}

engine::Vector2 ScreenPoint(const engine::Camera& camera, engine::Vector3 world) {
  const engine::Vector3 p = camera.WorldToScreenPoint(world);
  return {p.x, p.y};
}

struct DragPath {
  engine::Vector2 start, end;
};

// Press on the monster of one platform, hold while moving to another, release there:
// the same input a player's finger makes.
DragPath Drag(Driver& driver, int from, int to) {
  engine::World& world = driver.world();
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) throw CommandError("no main camera");
  engine::GameObject* source = FindPlatform(world, from);
  engine::GameObject* target = FindPlatform(world, to);
  if (!source || !target) throw CommandError("platforms are numbered 0 to 15");
  if (source->childCount() == 0) throw CommandError("no monster on platform " + std::to_string(from));

  const engine::GameObject& standing = *source->GetChild(playground_names::kStandingMonster);
  const engine::Vector3 grab =
      standing.transform().position() + engine::Vector3{0, kMonsterGrabHeight, 0};
  const engine::Vector2 start = ScreenPoint(*camera, grab);
  const engine::Vector2 end = ScreenPoint(*camera, target->transform().position());
  engine::Input& input = world.input();
  // One drag at a time: a pointer still held from an earlier press must let go first.
  if (input.GetMouseButton()) throw CommandError("the pointer is held; release it first");
  input.MovePointer(start);
  driver.StepFrames(1);  // the pointer rests over the monster first, as a hovering mouse does
  input.PressPointer(start);
  driver.StepFrames(1);
  for (int i = 1; i <= kDragFrames; ++i) {
    input.MovePointer(start + (end - start) * (static_cast<float>(i) / kDragFrames));
    driver.StepFrames(1);
  }
  input.ReleasePointer(end);
  driver.StepFrames(1);
  return {start, end};
}

}  // namespace

GameValues& RequireValues() {
  GameValues* values = GameValues::values.get();
  if (!values) throw CommandError("the playground is not running");
  return *values;
}

void RegisterPlaygroundCommands(Driver& driver) {
  // Outside the playground only the scene part is printed.
  driver.AddCommand("state", "state", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    const GameValues* values = GameValues::values.get();
    if (!values) return Json{{"state", {{"scene", SceneJson(driver.world())}}}};
    const engine::GameObject& manager = values->gameObject();
    Json state = GameStateJson(*values, manager.GetComponent<CollectionStore>(),
                               manager.GetComponent<FieldStore>());
    state["upgrades"] = UpgradeButtonsJson(driver.world());
    state["levelUp"] = LevelUpJson(driver.world());
    state["scene"] = SceneJson(driver.world());
    return Json{{"state", state}};
  });
  driver.AddCommand("field", "field", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    RequireValues();
    return Json{{"field", FieldJson(driver.world())}};
  });
  driver.AddCommand("drag", "drag FROM-PLATFORM TO-PLATFORM", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 2);
    const int from = IntArgument(args, 0, "from platform");
    const int to = IntArgument(args, 1, "to platform");
    RequireValues();
    const DragPath path = Drag(driver, from, to);
    return Json{{"dragged",
                 {{"from", from},
                  {"to", to},
                  {"start", {path.start.x, path.start.y}},
                  {"end", {path.end.x, path.end.y}}}},
                {"field", FieldJson(driver.world())}};
  });
}

}  // namespace app
