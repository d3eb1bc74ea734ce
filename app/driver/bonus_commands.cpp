#include "app/driver/bonus_commands.h"

#include <string>

#include "app/driver/driver.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/bonus/bonus_names.h"
#include "game/bonus/fortune_wheel_manager.h"
#include "game/collection/collection_camera.h"
#include "game/collection/collection_info.h"
#include "game/collection/collection_item.h"
#include "game/collection/collection_names.h"
#include "game/collection/showroom.h"
#include "game/core/game_values.h"
#include "game/playground/monster_collections.h"

namespace app {

namespace {

constexpr const char* kWheelUsage = "wheel | wheel sectors | wheel spin free|paid [SEED]";
constexpr const char* kCollectionUsage =
    "collection | collection open|close | collection scroll PIXELS | collection show ENTRY | "
    "collection info | collection left|right";

// Found whether shown or not, unlike World::Find.
engine::GameObject* AnyObjectNamed(engine::World& world, std::string_view name) {
  for (const auto& object : world.objects()) {
    if (object->isLive() && object->name() == name) return object.get();
  }
  return nullptr;
}

engine::GameObject& RequireObject(engine::World& world, std::string_view name) {
  engine::GameObject* object = AnyObjectNamed(world, name);
  if (!object) throw CommandError("the scene has no " + std::string(name));
  return *object;
}

FortuneWheelManager& RequireWheel(engine::World& world) {
  auto* wheel = RequireObject(world, bonus_names::kWheelPopup).GetComponent<FortuneWheelManager>();
  if (!wheel) throw CommandError("the wheel popup has no wheel");
  return *wheel;
}

std::string TextOf(const engine::GameObject* object) {
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : std::string();
}

bool ButtonOn(const engine::GameObject* object) {
  const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->IsClickable();
}

Json SectorJson(const FortuneWheelSector& sector, int index) {
  return {{"sector", index}, {"weight", sector.Probability}, {"label", TextOf(sector.ValueTextObject.get())}};
}

Json WheelJson(const FortuneWheelManager& wheel) {
  const GameValues* values = GameValues::values.get();
  const engine::GameObject* circle = wheel.Circle.get();
  Json state = {{"open", wheel.gameObject().activeInHierarchy()},
                {"spinning", wheel._isStarted},
                {"waitingForVideo", wheel.waitingForVideo()},
                {"angle", circle ? circle->transform().localEulerAngles().z : 0.0f},
                {"startAngle", wheel._startAngle},
                {"finalAngle", wheel._finalAngle},
                {"freespinTimer", values ? values->freespinTimer : 0.0f},
                {"freeButton", TextOf(wheel.btn_spin1 ? wheel.btn_spin1->GetChild(bonus_names::kFreeSpinLabel) : nullptr)},
                {"freeButtonOn", ButtonOn(wheel.btn_spin1.get())},
                {"videoButtonOn", ButtonOn(wheel.btn_spin2.get())},
                {"backShown", wheel.btn_back && wheel.btn_back->activeInHierarchy()},
                {"spiningFlag", values && values->spining}};
  if (wheel._finalSector >= 0 && wheel._finalSector < static_cast<int>(wheel.Sectors.size())) {
    state["prize"] = SectorJson(wheel.Sectors[static_cast<std::size_t>(wheel._finalSector)], wheel._finalSector);
  } else {
    state["prize"] = nullptr;
  }
  return state;
}

Json Spin(Driver& driver, const Driver::Arguments& args) {
  if (args.size() < 2 || args.size() > 3) throw CommandError(kWheelUsage);
  const bool free = args[1] == "free";
  if (!free && args[1] != "paid") throw CommandError("spin free or spin paid, not '" + args[1] + "'");
  engine::World& world = driver.world();
  FortuneWheelManager& wheel = RequireWheel(world);
  const std::optional<int> seed = args.size() == 3 ? std::optional(IntArgument(args, 2, "seed")) : std::nullopt;
  // As the player does: open the popup and let its buttons show their state for a
  // frame, then press one (which may be off).
  if (!wheel.gameObject().activeInHierarchy()) {
    wheel.gameObject().SetActive(true);
    driver.StepFrames(1);
  }
  if (seed) world.random().Seed(static_cast<std::uint32_t>(*seed));
  engine::GameObject& button = RequireObject(world, free ? bonus_names::kFreeSpinButton : bonus_names::kVideoSpinButton);
  const bool fired = world.Service<engine::InterfaceEvents>().Click(button);
  driver.StepFrames(1);
  return {{"spin", free ? "free" : "paid"}, {"fired", fired}, {"wheel", WheelJson(wheel)}};
}

engine::GameObject& CollectionScreen(engine::World& world) {
  engine::GameObject& ui = RequireObject(world, collection_names::kCollectionUI);
  if (ui.childCount() == 0) throw CommandError("the collection has no screen");
  return *ui.GetChild(0);
}

Json CollectionJson(engine::World& world) {
  const Showroom* showroom = Showroom::instance.get();
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  if (!showroom || !catalogue) throw CommandError("the playground has no collection");
  const engine::GameObject* list = showroom->collectionList.get();
  Json rows = Json::array();
  Json entries = Json::array();
  for (int r = 0; list && r < list->childCount(); ++r) {
    const engine::GameObject* row = list->GetChild(r);
    rows.push_back(row->childCount());
    for (const engine::GameObject* button : row->children()) {
      const engine::GameObject* picture = button->GetChild(collection_names::kButtonPicture);
      const auto* item = picture ? picture->GetComponent<CollectionItem>() : nullptr;
      entries.push_back({{"entry", button->name()},
                         {"name", TextOf(picture ? picture->GetChild(collection_names::kNameLabel) : nullptr)},
                         {"locked", item ? item->locked() : true}});
    }
  }
  const engine::ScrollRect* scroll = showroom->scrollRect.get();
  const int total = static_cast<int>(catalogue->allies.size());
  const engine::GameObject* counter = AnyObjectNamed(world, collection_names::kCollectionCount);
  return {{"open", CollectionScreen(world).activeInHierarchy()},
          {"counter", TextOf(counter)},
          {"rows", rows},
          {"scroll", scroll ? scroll->normalizedPosition().y : 1.0f},
          {"cameraScrollUnits", CollectionCamera::ScrollRange(1, total)},
          {"entries", entries}};
}

Json InfoJson(engine::World& world) {
  const engine::GameObject& screen = RequireObject(world, collection_names::kShowcaseScreen);
  const auto* info = screen.GetComponent<CollectionInfo>();
  if (!info) throw CommandError("the showcase has no info panel");
  auto text = [](const engine::Ref<engine::Text>& label) { return label ? label->text : std::string(); };
  return {{"shown", screen.activeInHierarchy()},
          {"index", info->index},
          {"name", text(info->nameText)},
          {"level", text(info->level)},
          {"income", text(info->baseGold)},
          {"current", text(info->current)},
          {"hp", text(info->hp)},
          {"atk", text(info->atk)},
          {"left", info->left && info->left->activeInHierarchy()},
          {"right", info->right && info->right->activeInHierarchy()}};
}

Json ClickNamed(Driver& driver, std::string_view name) {
  engine::World& world = driver.world();
  engine::GameObject* object = world.Find(name);
  if (!object) throw CommandError("no shown object named '" + std::string(name) + "'");
  const bool fired = world.Service<engine::InterfaceEvents>().Click(*object);
  driver.StepFrames(1);
  return fired;
}

Json Collection(Driver& driver, const Driver::Arguments& args) {
  engine::World& world = driver.world();
  if (args.empty()) return {{"collection", CollectionJson(world)}};
  const std::string& what = args[0];
  if (what == "open" || what == "close") {
    ExpectArgumentCount(args, 1);
    CollectionScreen(world).SetActive(what == "open");
    driver.StepFrames(1);
    return {{"collection", CollectionJson(world)}};
  }
  if (what == "scroll") {
    ExpectArgumentCount(args, 2);
    engine::ScrollRect* scroll = Showroom::instance ? Showroom::instance->scrollRect.get() : nullptr;
    if (!scroll) throw CommandError("the collection has no scroll view");
    scroll->ScrollBy({0, FloatArgument(args, 1, "pixels")});
    driver.StepFrames(1);
    return {{"collection", CollectionJson(world)}};
  }
  if (what == "show") {
    ExpectArgumentCount(args, 2);
    const Json fired = ClickNamed(driver, std::to_string(IntArgument(args, 1, "entry")));
    return {{"tapped", args[1]}, {"fired", fired}, {"info", InfoJson(world)}};
  }
  if (what == "info") {
    ExpectArgumentCount(args, 1);
    return {{"info", InfoJson(world)}};
  }
  if (what == "left" || what == "right") {
    ExpectArgumentCount(args, 1);
    const Json fired =
        ClickNamed(driver, what == "left" ? collection_names::kInfoLeftArrow : collection_names::kInfoRightArrow);
    return {{"arrow", what}, {"fired", fired}, {"info", InfoJson(world)}};
  }
  throw CommandError(kCollectionUsage);
}

}  // namespace

void RegisterBonusCommands(Driver& driver) {
  driver.AddCommand("wheel", kWheelUsage, [&driver](const Driver::Arguments& args) -> Json {
    engine::World& world = driver.world();
    if (args.empty()) return {{"wheel", WheelJson(RequireWheel(world))}};
    if (args[0] == "spin") return Spin(driver, args);
    if (args[0] == "sectors") {
      ExpectArgumentCount(args, 1);
      const FortuneWheelManager& wheel = RequireWheel(world);
      Json sectors = Json::array();
      for (std::size_t i = 0; i < wheel.Sectors.size(); ++i) {
        sectors.push_back(SectorJson(wheel.Sectors[i], static_cast<int>(i)));
      }
      return {{"sectors", sectors}};
    }
    throw CommandError(kWheelUsage);
  });
  driver.AddCommand("collection", kCollectionUsage,
                    [&driver](const Driver::Arguments& args) { return Collection(driver, args); });
}

}  // namespace app
