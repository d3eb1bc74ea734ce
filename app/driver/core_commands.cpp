#include "app/driver/core_commands.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/object_dump.h"
#include "engine/storage/settings_format.h"
#include "engine/ui/interface_events.h"
#include "engine/core/world.h"

namespace app {

namespace {

Json ClockJson(const engine::World& world) {
  const engine::GameClock& clock = world.clock();
  return {{"frame", clock.frameCount()},
          {"time", clock.time()},
          {"unscaledTime", clock.unscaledTime()},
          {"timeScale", clock.timeScale()}};
}

engine::Vector2 PointArgument(const Driver::Arguments& args) {
  ExpectArgumentCount(args, 2);
  return {FloatArgument(args, 0, "x"), FloatArgument(args, 1, "y")};
}

Json PointerJson(const char* action, engine::Vector2 p) {
  return {{"pointer", action}, {"x", p.x}, {"y", p.y}};
}

// A single object anywhere in the scene tree, active or not, so a dump can show
// hidden panels too.
const engine::GameObject* FindAnyObject(engine::World& world, const std::string& name) {
  for (const auto& object : world.objects()) {
    if (object->name() == name) return object.get();
  }
  return nullptr;
}

Json SettingsJson(const engine::SettingValues& values) {
  Json settings = Json::object();
  for (const auto& [key, value] : values) {
    std::visit([&, &key = key](const auto& v) { settings[key] = v; }, value);
  }
  return settings;
}

}  // namespace

void RegisterCoreCommands(Driver& driver) {
  driver.AddCommand("advance", "advance SECONDS", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const float seconds = FloatArgument(args, 0, "seconds");
    if (seconds < 0) throw CommandError("seconds must not be negative");
    // Counted in double: a float this large has no frame count an int can hold.
    const double frames = std::round(static_cast<double>(seconds) / Driver::kFixedStep);
    constexpr int kMostFrames = std::numeric_limits<int>::max();
    if (frames > kMostFrames) {
      throw CommandError("seconds must be at most " +
                         std::to_string(static_cast<long long>(
                             std::floor(kMostFrames * static_cast<double>(Driver::kFixedStep)))) +
                         " at a time");
    }
    driver.StepFrames(static_cast<int>(frames));
    return Json{{"advanced", ClockJson(driver.world())}};
  });
  driver.AddCommand("frames", "frames COUNT", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const int frames = IntArgument(args, 0, "count");
    if (frames < 0) throw CommandError("count must not be negative");
    driver.StepFrames(frames);
    return Json{{"advanced", ClockJson(driver.world())}};
  });
  driver.AddCommand("press", "press X Y", [&driver](const Driver::Arguments& args) {
    const engine::Vector2 p = PointArgument(args);
    driver.world().input().PressPointer(p);
    return PointerJson("press", p);
  });
  driver.AddCommand("move", "move X Y", [&driver](const Driver::Arguments& args) {
    const engine::Vector2 p = PointArgument(args);
    driver.world().input().MovePointer(p);
    return PointerJson("move", p);
  });
  driver.AddCommand("release", "release X Y", [&driver](const Driver::Arguments& args) {
    const engine::Vector2 p = PointArgument(args);
    driver.world().input().ReleasePointer(p);
    return PointerJson("release", p);
  });
  driver.AddCommand("key", "key NAME", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    driver.world().input().PressKey(args[0]);
    return Json{{"key", args[0]}};
  });
  driver.AddCommand("pause", "pause true|false", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const bool paused = BoolArgument(args, 0, "paused");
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
    driver.session().Quit();
    driver.Quit();
    return Json{{"quit", ClockJson(driver.world())}};
  });
  driver.AddCommand("clock", "clock", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    return Json{{"clock", ClockJson(driver.world())}};
  });
  driver.AddCommand("dump", "dump OBJECT-NAME", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const engine::GameObject* object = FindAnyObject(driver.world(), args[0]);
    if (!object) throw CommandError("no object named '" + args[0] + "'");
    return Json{{"dump", DumpObject(*object)}};
  });
  driver.AddCommand("click", "click OBJECT-NAME", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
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
    return Json{{"settings", SettingsJson(driver.world().settings().values())}};
  });
}

}  // namespace app
