/*
 * Starts scene loads through the game's loading screen, waits for a scene to come up and reports
 * both as JSON. `load-scene` only begins the load and steps no frame, so a script follows it with
 * `await-scene`, which runs the frames until the scene's own objects exist.
 */
#include "app/driver/scene_commands.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "game/frontend/loading_screen.h"

namespace app {

namespace {

// Counted in game time, as a number of fixed steps, not in real time.
constexpr float kDefaultSceneWait = 30;

// A build number, or a scene's name.
int SceneArgument(engine::World& world, const std::string& text) {
  // Names come first, so a scene whose name is made of digits is found by that name before the
  // text is tried as a build number.
  if (const auto index = world.scenes().BuildIndexOf(text)) return *index;
  int index = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, index);
  // The whole text must be the number: "3" passes, while "3x" stops before the end and is refused.
  if (ec == std::errc() && ptr == end && world.scenes().HasScene(index)) return index;
  throw CommandError("no scene '" + text + "'");
}

// The scene is up once its own objects exist, the frame after the load replaced the old
// one; objects kept from an earlier visit of the scene do not count.
bool SceneIsUp(engine::World& world, int index) {
  // The index alone is not enough, as it can match before the new scene's objects are there.
  if (world.scenes().activeSceneIndex() != index) return false;
  for (const auto& object : world.objects()) {
    // Only root objects of this scene that are past staging can prove it is up.
    if (object->parent() || object->isStaged() || object->sceneIndex() != index) continue;
    if (!object->persistent() && !object->isDestroyed()) return true;
  }
  return false;
}

}  // namespace

Json SceneJson(engine::World& world) {
  Json scene{{"index", world.scenes().activeSceneIndex()}, {"name", world.scenes().activeSceneName()}};
  Json loading = nullptr;
  if (const LoadingScreen* screen = LoadingScreen::instance.get()) {
    // A negative scene number means no load is under way, and "loading" then stays null.
    if (screen->loadingScene() >= 0) {
      loading = {{"scene", screen->loadingScene()}};
      if (const engine::AsyncLoad* load = screen->currentLoad()) {
        loading["progress"] = load->progress;
        loading["done"] = load->isDone;
      }
      if (screen->loadingBar) loading["bar"] = screen->loadingBar->fillAmount();
      if (screen->textPercentage) loading["text"] = screen->textPercentage->text;
    }
  }
  scene["loading"] = loading;
  return scene;
}

void RegisterSceneCommands(Driver& driver) {
  driver.AddCommand("scene", "scene", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 0);
    return Json{{"scene", SceneJson(driver.world())}};
  });
  driver.AddCommand("await-scene", "await-scene SCENE [SECONDS]", [&driver](const Driver::Arguments& args) {
    // Lets one or two arguments through; any other count fails the check for one.
    if (args.size() != 2) ExpectArgumentCount(args, 1);
    const int index = SceneArgument(driver.world(), args[0]);
    const float seconds = args.size() == 2 ? FloatArgument(args, 1, "seconds") : kDefaultSceneWait;
    if (seconds < 0) throw CommandError("seconds must not be negative");
    // With a step of 0.02 s, for example, 1 s gives 50 frames. Less than half a step rounds to 0,
    // which only tests the scene as it stands.
    const int frames = static_cast<int>(std::lround(seconds / Driver::kFixedStep));
    int waited = 0;
    while (!SceneIsUp(driver.world(), index) && waited < frames) {
      driver.StepFrames(1);
      ++waited;
    }
    // Asked again because the loop also ends on the frame limit, and the scene may have come up on
    // that last frame.
    if (!SceneIsUp(driver.world(), index)) {
      // Repeats the limit as the user typed it; the cast prints the default as "30", not
      // "30.000000".
      const std::string limit = args.size() == 2 ? args[1] : std::to_string(static_cast<int>(kDefaultSceneWait));
      throw CommandError("scene " + std::to_string(index) + " did not open within " + limit + " s");
    }
    return Json{{"scene", SceneJson(driver.world())}, {"frame", driver.world().clock().frameCount()}};
  });
  driver.AddCommand("load-scene", "load-scene SCENE", [&driver](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    const int index = SceneArgument(driver.world(), args[0]);
    LoadingScreen* screen = LoadingScreen::instance.get();
    if (!screen) throw CommandError("this scene has no loading screen");
    screen->LoadScreen(index);
    return Json{{"loading", index}};
  });
}

}  // namespace app
