/*
 * Operates the collection browser and its info panel, and reads both back from the scene as JSON.
 * Opening and closing set the screen's active flag directly, while entries and arrows are clicked
 * through the interface events. The subcommand's word stays at index 0 of the arguments, which
 * lets one handler serve open and close and another serve left and right. The commands that act
 * step one frame before reading, so the answer shows their effect.
 */
#include "app/driver/collection_commands.h"

#include <string>
#include <string_view>

#include "app/driver/driver.h"
#include "app/driver/object_search.h"
#include "app/driver/subcommands.h"
#include "engine/core/world.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/collection/collection_camera.h"
#include "game/collection/collection_info.h"
#include "game/collection/collection_item.h"
#include "game/collection/collection_names.h"
#include "game/collection/showroom.h"
#include "game/playground/monster_collections.h"

namespace app {

namespace {

constexpr const char* kCollectionUsage =
    "collection | collection open|close | collection scroll PIXELS | collection show ENTRY | "
    "collection info | collection left|right";

// The screen that is shown and hidden is the first child of the collection object, not that object
// itself. The child count is checked before child 0 is taken.
engine::GameObject& CollectionScreen(engine::World& world) {
  engine::GameObject& ui = RequireObject(world, collection_names::kCollectionUI);
  if (ui.childCount() == 0) throw CommandError("the collection has no screen");
  return *ui.GetChild(0);
}

Json CollectionJson(engine::World& world) {
  const Showroom* showroom = Showroom::instance.get();
  const MonsterCollections* catalogue = MonsterCollections::instance.get();
  // Both are needed: the showroom leads to the list and scroll view, and the catalogue gives the
  // total number of allies.
  if (!showroom || !catalogue) throw CommandError("the playground has no collection");
  const engine::GameObject* list = showroom->collectionList.get();
  // Rows holds the number of buttons in each row, while entries is one flat list across the rows.
  // Rows of 3 and 2 buttons give [3, 2] and five entries in reading order.
  Json rows = Json::array();
  Json entries = Json::array();
  // The list is tested in the loop condition, so an unset list gives empty arrays instead of an
  // error.
  for (int r = 0; list && r < list->childCount(); ++r) {
    const engine::GameObject* row = list->GetChild(r);
    rows.push_back(row->childCount());
    for (const engine::GameObject* button : row->children()) {
      // The name and the lock state hang off the button's picture child. A button without that
      // child or without its item is still listed, and counts as locked.
      const engine::GameObject* picture = button->GetChild(collection_names::kButtonPicture);
      const auto* item = picture ? picture->GetComponent<CollectionItem>() : nullptr;
      entries.push_back({{"entry", button->name()},
                         {"name", TextOf(picture ? picture->GetChild(collection_names::kNameLabel) : nullptr)},
                         {"locked", item ? item->locked() : true}});
    }
  }
  const engine::ScrollRect* scroll = showroom->scrollRect.get();
  // The camera's scroll range is worked out from this total, not from the buttons found above, so
  // the two can be compared.
  const int total = static_cast<int>(catalogue->allies.size());
  const engine::GameObject* counter = AnyObjectNamed(world, collection_names::kCollectionCount);
  return {{"open", CollectionScreen(world).activeInHierarchy()},
          {"counter", TextOf(counter)},
          {"rows", rows},
          {"scroll", scroll ? scroll->normalizedPosition().y : 1.0f},
          {"cameraScrollUnits", CollectionCamera::ScrollRange(1, total)},
          {"entries", entries}};
}

// Reads the panel whether or not it is on screen; the shown field tells which. While it is hidden,
// the index and texts are simply what the panel holds at that moment.
Json InfoJson(engine::World& world) {
  const engine::GameObject& screen = RequireObject(world, collection_names::kShowcaseScreen);
  const auto* info = screen.GetComponent<CollectionInfo>();
  if (!info) throw CommandError("the showcase has no info panel");
  // An unset label gives an empty string, so one missing text does not fail the whole answer.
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

// A name that is not found throws, but an object that does not take the click gives false, and the
// frame is stepped either way. Callers pass the result on as "fired".
Json ClickNamed(Driver& driver, std::string_view name) {
  engine::World& world = driver.world();
  engine::GameObject* object = world.Find(name);
  if (!object) throw CommandError("no shown object named '" + std::string(name) + "'");
  const bool fired = world.Service<engine::InterfaceEvents>().Click(*object);
  driver.StepFrames(1);
  return fired;
}

// Shows or hides the browser, then answers with its state.
Json OpenOrClose(Driver& driver, const Driver::Arguments& args) {
  ExpectArgumentCount(args, 1);
  // Registered for open and close alone, so any word other than "open" means hide. Setting the
  // state it already has is allowed and still steps a frame.
  CollectionScreen(driver.world()).SetActive(args[0] == "open");
  driver.StepFrames(1);
  return {{"collection", CollectionJson(driver.world())}};
}

// Presses one of the info panel's arrows, then answers with the panel.
Json Arrow(Driver& driver, const Driver::Arguments& args) {
  ExpectArgumentCount(args, 1);
  // Registered for left and right alone, so a word that is not "left" is the right arrow.
  const bool left = args[0] == "left";
  const Json fired = ClickNamed(driver, left ? collection_names::kInfoLeftArrow : collection_names::kInfoRightArrow);
  return {{"arrow", args[0]}, {"fired", fired}, {"info", InfoJson(driver.world())}};
}

}  // namespace

void RegisterCollectionCommands(Driver& driver) {
  // Turns a plain function into a command handler bound to this driver. The function pointer is
  // captured by value, so the handlers stay usable after this local helper is gone.
  auto with = [&driver](Json (*handler)(Driver&, const Driver::Arguments&)) {
    return [&driver, handler](const Driver::Arguments& args) { return handler(driver, args); };
  };
  driver.AddCommand(
      "collection", kCollectionUsage,
      Subcommands{"collection",
                  {{"open", with(OpenOrClose)},
                   {"close", with(OpenOrClose)},
                   {"scroll",
                    [&driver](const Driver::Arguments& args) {
                      ExpectArgumentCount(args, 2);
                      engine::ScrollRect* scroll = Showroom::instance ? Showroom::instance->scrollRect.get() : nullptr;
                      if (!scroll) throw CommandError("the collection has no scroll view");
                      // Moves the content vertically only: "scroll 120" passes an offset of 0
                      // across and 120 down the list's axis, in pixels.
                      scroll->ScrollBy({0, FloatArgument(args, 1, "pixels")});
                      driver.StepFrames(1);
                      return Json{{"collection", CollectionJson(driver.world())}};
                    }},
                   {"show",
                    [&driver](const Driver::Arguments& args) {
                      ExpectArgumentCount(args, 2);
                      // Entry buttons are named by their number, the same text that the grid
                      // reports as "entry", so the number is checked as an integer and then used
                      // as the object name. The button has to be findable, or the command fails
                      // before any click.
                      const Json fired = ClickNamed(driver, std::to_string(IntArgument(args, 1, "entry")));
                      return Json{{"tapped", args[1]}, {"fired", fired}, {"info", InfoJson(driver.world())}};
                    }},
                   {"info",
                    [&driver](const Driver::Arguments& args) {
                      ExpectArgumentCount(args, 1);
                      return Json{{"info", InfoJson(driver.world())}};
                    }},
                   {"left", with(Arrow)},
                   {"right", with(Arrow)}},
                  [&driver](const Driver::Arguments&) {
                    // Answers the bare "collection" command with the grid.
                    return Json{{"collection", CollectionJson(driver.world())}};
                  }});
}

}  // namespace app
