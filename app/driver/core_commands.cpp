/*
 * Registers the general commands that are not tied to one part of the game: moving time, feeding
 * pointer and key input, pausing, quitting and looking into the scene. There are no subcommands
 * here, so argument 0 is the first parameter. Of these commands only advance, frames and click
 * step frames; a press, move, release or key is handed to the input and the script steps the
 * frames itself. Failures throw a CommandError, while input that is merely ignored is reported in
 * the answer.
 */
#include "app/driver/core_commands.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/object_dump.h"
#include "app/driver/object_search.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/storage/settings_format.h"
#include "engine/ui/interface_events.h"
#include "engine/ui/keyboard_focus.h"

namespace app {

namespace {

Json ClockJson(const engine::World& world) {
  const engine::GameClock& clock = world.clock();
  return {{"frame", clock.frameCount()},
          {"time", clock.time()},
          {"unscaledTime", clock.unscaledTime()},
          {"timeScale", clock.timeScale()}};
}

// X Y, then an optional finger number; without it the event is the mouse's.
struct PointerEvent {
  engine::Vector2 point;
  engine::PointerId pointer = engine::kMousePointer;
};

PointerEvent PointerArguments(const Driver::Arguments& args) {
  // Three arguments skip this check and any other count must be 2, so the error asks for the short
  // form. "10 20" is a mouse event at that point, and "10 20 1" the same for finger 1.
  if (args.size() != 3) ExpectArgumentCount(args, 2);
  PointerEvent event{{FloatArgument(args, 0, "x"), FloatArgument(args, 1, "y")}};
  if (args.size() == 3) {
    const int finger = IntArgument(args, 2, "finger");
    if (finger < 0) throw CommandError("finger must not be negative");
    event.pointer = finger;
  }
  return event;
}

// One drag at a time: a press while the pointer is held, or a move or release by a
// pointer that does not hold it, is ignored and says why.
void AddPointerCommand(Driver& driver, const char* name,
                       bool (engine::Input::*feed)(engine::Vector2, engine::PointerId), const char* whyIgnored) {
  // The handler keeps the name and reason as bare pointers, so both must outlive the driver's
  // commands; the string literals passed below do.
  driver.AddCommand(name, std::string(name) + " X Y [FINGER]",
                    [&driver, name, feed, whyIgnored](const Driver::Arguments& args) {
                      const PointerEvent event = PointerArguments(args);
                      Json line{{"pointer", name}, {"x", event.point.x}, {"y", event.point.y}};
                      // The member pointer lets press, move and release share this code. A false
                      // result adds a reason to the line instead of throwing, so a script can
                      // check that the input was refused and go on.
                      if (!(driver.world().input().*feed)(event.point, event.pointer)) {
                        line["ignored"] = whyIgnored;
                      }
                      return line;
                    });
}

// A single object anywhere in the scene tree, active or not, so a dump can show
// hidden panels too.
const engine::GameObject* FindAnyObject(engine::World& world, const std::string& name) {
  for (const auto& object : world.objects()) {
    // Names need not be unique: the first match in the world's own order wins. Staged objects are
    // passed over even when their name fits.
    if (object->name() == name && !object->isStaged()) return object.get();
  }
  return nullptr;
}

Json SettingsJson(const engine::SettingValues& values) {
  Json settings = Json::object();
  for (const auto& [key, value] : values) {
    // The visitor stores each value with the type it has, so numbers stay numbers in the JSON. The
    // key is captured under a name of its own because a structured binding cannot be captured
    // directly before C++20.
    std::visit([&, &key = key](const auto& v) { settings[key] = v; }, value);
  }
  return settings;
}

}  // namespace

// The handlers capture the driver by reference, so it must outlive them.
void RegisterCoreCommands(Driver& driver) {
  driver.AddCommand("advance", "advance SECONDS", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const float seconds = FloatArgument(args, 0, "seconds");
    if (seconds < 0) throw CommandError("seconds must not be negative");
    // Counted in double: a float this large has no frame count an int can hold.
    const double frames = std::round(static_cast<double>(seconds) / Driver::kFixedStep);
    constexpr int kMostFrames = std::numeric_limits<int>::max();
    // Must come before the cast to int below, because converting a double beyond the range of int
    // is undefined behaviour. The error turns the frame limit back into whole seconds, rounded
    // down.
    if (frames > kMostFrames) {
      throw CommandError(
          "seconds must be at most " +
          std::to_string(static_cast<long long>(std::floor(kMostFrames * static_cast<double>(Driver::kFixedStep)))) +
          " at a time");
    }
    // The count was rounded to the nearest whole step: 2.4 steps advance 2 frames, 2.6 advance 3,
    // and less than half a step advances none. The answer shows the clock after the frames, so the
    // time really passed can be read there.
    driver.StepFrames(static_cast<int>(frames));
    return Json{{"advanced", ClockJson(driver.world())}};
  });
  driver.AddCommand("frames", "frames COUNT", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const int frames = IntArgument(args, 0, "count");
    if (frames < 0) throw CommandError("count must not be negative");
    // A count of 0 is allowed and just reports the clock.
    driver.StepFrames(frames);
    return Json{{"advanced", ClockJson(driver.world())}};
  });
  AddPointerCommand(driver, "press", &engine::Input::PressPointer, "the pointer is already held");
  AddPointerCommand(driver, "move", &engine::Input::MovePointer, "another pointer holds the pointer");
  AddPointerCommand(driver, "release", &engine::Input::ReleasePointer, "this pointer does not hold the pointer");
  driver.AddCommand("key", "key NAME", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    driver.world().input().PressKey(args[0]);
    return Json{{"key", args[0]}};
  });
  driver.AddCommand("keyboard", "keyboard", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    const auto& focus = driver.world().Service<engine::KeyboardFocus>();
    Json reachable = Json::array();
    // Only the names are given, in the order the focus service returns them; "focused" is null
    // while no button has the focus.
    for (const engine::Button* button : focus.Reachable()) reachable.push_back(button->gameObject().name());
    const engine::Button* focused = focus.focused();
    return Json{
        {"keyboard",
         {{"focused", focused ? Json(focused->gameObject().name()) : Json(nullptr)}, {"reachable", reachable}}}};
  });
  driver.AddCommand("pause", "pause true|false", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const bool paused = BoolArgument(args, 0, "paused");
    // Passes the pause on to the world as an application event. The answer repeats the argument
    // and does not read a state back.
    driver.world().ApplicationPause(paused);
    return Json{{"paused", paused}};
  });
  driver.AddCommand("focus", "focus true|false", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const bool focused = BoolArgument(args, 0, "focused");
    driver.world().ApplicationFocus(focused);
    return Json{{"focused", focused}};
  });
  driver.AddCommand("quit", "quit", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    // The session quits before the driver is told to stop. The clock is read after both calls, so
    // the world must still exist at that point.
    driver.session().Quit();
    driver.Quit();
    return Json{{"quit", ClockJson(driver.world())}};
  });
  driver.AddCommand("clock", "clock", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    return Json{{"clock", ClockJson(driver.world())}};
  });
  // Without a name it lists the root objects, where a dump of a subtree can start.
  driver.AddCommand("dump", "dump OBJECT-NAME", [&driver](const Driver::Arguments& args) {
    // Only an empty argument list asks for the roots; two or more names fail the count check on
    // the next line.
    if (args.empty()) return Json{{"roots", ListRootObjects(driver.world())}};
    ExpectArgumentCount(args, 1);
    // Searches hidden objects too, while click below uses the world's own lookup of shown objects,
    // so a panel can be dumped and yet not be clickable.
    const engine::GameObject* object = FindAnyObject(driver.world(), args[0]);
    if (!object) throw CommandError("no object named '" + args[0] + "'");
    return Json{{"dump", DumpObject(*object)}};
  });
  driver.AddCommand("find", "find COMPONENT-TYPE", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    return Json{{"found", FindByComponentType(driver.world(), args[0])}};
  });
  driver.AddCommand("click", "click OBJECT-NAME", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    // A name that is not shown is an error, whereas a shown object that does not take the click is
    // answered with fired set to false.
    engine::GameObject* object = driver.world().Find(args[0]);
    if (!object) throw CommandError("no shown object named '" + args[0] + "'");
    // The press and release go through the same hit test as the pointer, so a covered
    // or disabled button does not click; the frame after shows what the click did.
    const bool clicked = driver.world().Service<engine::InterfaceEvents>().Click(*object);
    driver.StepFrames(1);
    return Json{{"clicked", args[0]}, {"fired", clicked}};
  });
  driver.AddCommand("settings", "settings", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    // Shows the values the world's settings hold at this moment, one member per key; with no
    // settings the object is empty.
    return Json{{"settings", SettingsJson(driver.world().settings().values())}};
  });
}

}  // namespace app
