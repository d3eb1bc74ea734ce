#include "app/driver/playground_commands.h"

#include "app/driver/driver.h"
#include "app/driver/game_state_json.h"
#include "app/driver/progression_json.h"
#include "app/driver/scene_commands.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/figure.h"
#include "game/core/collection_store.h"
#include "game/core/field_store.h"
#include "game/core/game_values.h"
#include "game/core/playground_names.h"
#include "game/playground/monster_collections.h"
#include "game/playground/monster_spawner.h"
#include "game/playground/platform.h"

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

// Where a finger takes hold of the monster on platform `from` and where it lets go
// over platform `to`, in screen pixels.
DragPath DragPathBetween(engine::World& world, int from, int to) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) throw CommandError("no main camera");
  engine::GameObject* source = FindPlatform(world, from);
  engine::GameObject* target = FindPlatform(world, to);
  if (!source || !target) throw CommandError("platforms are numbered 0 to 15");
  if (source->childCount() == 0) throw CommandError("no monster on platform " + std::to_string(from));

  const engine::GameObject& standing = *source->GetChild(playground_names::kStandingMonster);
  const engine::Vector3 grab = standing.transform().position() + engine::Vector3{0, kMonsterGrabHeight, 0};
  return {ScreenPoint(*camera, grab), ScreenPoint(*camera, target->transform().position())};
}

// Press on the monster of one platform, hold while moving to another, release there:
// the same input a player's finger makes.
DragPath Drag(Driver& driver, int from, int to) {
  engine::World& world = driver.world();
  const auto [start, end] = DragPathBetween(world, from, to);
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

// Where the figure is drawn on the screen (pixels, origin bottom-left) and its colour.
Json FigureLooks(const engine::Camera& camera, const engine::Figure& figure) {
  const engine::Vector2 at = ScreenPoint(camera, figure.transform().TransformPoint(figure.offset));
  return {{"at", {at.x, at.y}}, {"color", {figure.color.r, figure.color.g, figure.color.b}}};
}

// What a picture of the field shows at a platform: its stone, and the body of the
// monster on it (null when it is empty).
Json PlatformLooks(engine::World& world, int index) {
  const engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) throw CommandError("no main camera");
  engine::GameObject* platform = FindPlatform(world, index);
  if (!platform) throw CommandError("platforms are numbered 0 to 15");
  const engine::Figure* stone = platform->GetComponent<engine::Figure>();
  if (!stone) throw CommandError("platform " + std::to_string(index) + " has no stone");
  const engine::Figure* body = nullptr;
  if (platform->childCount() > 0) {
    platform->GetChild(0)->ForEachInSubtree([&](engine::GameObject& node) {
      if (!body && node.name() == "Body") body = node.GetComponent<engine::Figure>();
    });
  }
  return {{"platform", index},
          {"stone", FigureLooks(*camera, *stone)},
          {"body", body ? FigureLooks(*camera, *body) : Json(nullptr)}};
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
    Json state = GameStateJson(*values, manager.GetComponent<CollectionStore>(), manager.GetComponent<FieldStore>());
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
    return Json{
        {"dragged",
         {{"from", from}, {"to", to}, {"start", {path.start.x, path.start.y}}, {"end", {path.end.x, path.end.y}}}},
        {"field", FieldJson(driver.world())}};
  });
  // For a front end's own tests: what its picture should show at a platform, and
  // where to put a finger to make the same drag.
  driver.AddCommand("looks", "looks PLATFORM", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    RequireValues();
    return Json{{"looks", PlatformLooks(driver.world(), IntArgument(args, 0, "platform"))}};
  });
  driver.AddCommand("dragpath", "dragpath FROM-PLATFORM TO-PLATFORM", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 2);
    const int from = IntArgument(args, 0, "from platform");
    const int to = IntArgument(args, 1, "to platform");
    RequireValues();
    const DragPath path = DragPathBetween(driver.world(), from, to);
    return Json{
        {"dragpath",
         {{"from", from}, {"to", to}, {"start", {path.start.x, path.start.y}}, {"end", {path.end.x, path.end.y}}}}};
  });
}

}  // namespace app
