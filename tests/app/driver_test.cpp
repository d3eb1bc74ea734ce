/*
 * Feeds command lines to the driver and checks the JSON it prints, one object per command,
 * including errors, which are reported without ending the run. Tests that need only the output
 * pass a whole script to the fixture's Run, which builds a driver, plays the script and parses
 * every line. The click and interface tests build their own driver instead, because they add
 * objects to its world before or between commands. The dispatch of sub-commands is checked on its
 * own, without a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver/core_commands.h"
#include "app/driver/driver.h"
#include "app/driver/subcommands.h"
#include "app/driver_fixture.h"
#include "engine/core/world.h"
#include "engine/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

// Well-formedness is checked by Run itself, whose parser throws on a malformed line. The press,
// release, key and settings commands are covered only by that and by the count.
TEST_F(DriverTest, EveryCommandPrintsOneWellFormedJsonLine) {
  const auto lines = Run("advance 1\nframes 5\nclock\npress 1 2\nrelease 1 2\nkey Escape\nsettings\n");
  ASSERT_EQ(lines.size(), 7u);
  // One second is 60 fixed steps; five more frames make 65, and asking for the clock adds none.
  EXPECT_EQ(lines[0]["advanced"]["frame"], 60);
  EXPECT_EQ(lines[1]["advanced"]["frame"], 65);
  EXPECT_EQ(lines[2]["clock"]["frame"], 65);
}

// Every command family dispatches its sub-commands one way and words a missing or
// unknown one the same way.
TEST(Subcommands, HandTheWholeArgumentsToTheNamedOneAndWordMistakesOneWay) {
  // Filled in by the handler, to show that it receives the whole argument list with its own name
  // still first.
  Driver::Arguments seen;
  const Subcommands family{"family", {{"go", [&seen](const Driver::Arguments& args) {
                                         seen = args;
                                         return Json{{"went", true}};
                                       }}}};
  EXPECT_EQ(family({"go", "far"}), (Json{{"went", true}}));
  EXPECT_EQ(seen, (Driver::Arguments{"go", "far"}));
  // No argument at all, an unknown name and a name in the wrong case: matching is case-sensitive,
  // so "Go" does not reach "go".
  const std::vector<std::pair<Driver::Arguments, std::string>> mistakes = {{{}, "which family command?"},
                                                                           {{"stop"}, "unknown family command 'stop'"},
                                                                           {{"Go"}, "unknown family command 'Go'"}};
  for (const auto& [args, wording] : mistakes) {
    try {
      family(args);
      // Reached only when the call did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << wording;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), wording);
    }
  }
  // The optional third part handles a call without arguments, which then no longer counts as a
  // mistake.
  const Subcommands withDefault{"wheel", {}, [](const Driver::Arguments& args) {
                                  return Json{{"bare", args.empty()}};
                                }};
  EXPECT_EQ(withDefault({}), (Json{{"bare", true}}));
}

// Covers an unknown command, wrong argument counts, values of the wrong kind and a missing object.
// A good command closes the script to show that the run survives them all.
TEST_F(DriverTest, BadCommandsPrintAnErrorAndTheRunGoesOn) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"warp 3", "unknown command"},
      {"advance", "takes 1 argument, got 0"},
      {"advance 1 2", "takes 1 argument, got 2"},
      {"frames 1.5", "count must be a whole number, not '1.5'"},
      {"advance nan", "seconds must be a number, not 'nan'"},
      {"press 1", "takes 2 arguments, got 1"},
      {"pause maybe", "paused must be true or false, not 'maybe'"},
      {"dump \"No Such Object\"", "no object named 'No Such Object'"},
  };
  std::string script;
  for (const auto& [command, error] : cases) script += command + "\n";
  script += "frames 1\n";
  const auto lines = Run(script);
  ASSERT_EQ(lines.size(), cases.size() + 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(lines[i]["error"], cases[i].second) << cases[i].first;
    EXPECT_EQ(lines[i]["line"], static_cast<int>(i + 1));
  }
  // Frame 1 also shows that none of the refused commands moved the clock, not even "advance 1 2",
  // whose first argument is valid.
  EXPECT_EQ(lines.back()["advanced"]["frame"], 1);
}

TEST_F(DriverTest, QuitEndsTheRunAndLaterCommandsDoNotRun) {
  const auto lines = Run("frames 2\nquit\nframes 2\n");
  // Three commands but two lines: quit prints its own line, and the second "frames 2" never runs.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1].contains("quit"));
}

TEST_F(DriverTest, DumpShowsASubtreeWithNamesInQuotes) {
  // The quotes keep a name with a space together as one argument.
  const auto lines = Run("await-scene Playground\ndump \"Main Camera\"\n");
  ASSERT_EQ(lines.size(), 2u);
  const Json& dump = lines[1]["dump"];
  ASSERT_TRUE(dump.is_object()) << lines[1];
  EXPECT_EQ(dump["name"], "Main Camera");
  EXPECT_EQ(dump["tag"], "MainCamera");
  EXPECT_EQ(dump["components"][0]["type"], "Camera");
  EXPECT_TRUE(dump["children"].is_array());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A button added to the running playground, to click through the driver.
class DriverClickTest : public DriverTest {
 protected:
  // Raised by the button's listener through the fixture pointer. The driver is local to each test,
  // so the button is gone before this counter.
  int clicks = 0;

  // Builds a button on a canvas of its own, whose sorting order of 10 places it above canvases of
  // lower order. The rect gives it a place, the image something to show and press, and the
  // listener counts the clicks that get through.
  engine::GameObject& AddButton(Driver& driver, const std::string& name, engine::Vector2 position) {
    engine::World& world = driver.world();
    engine::GameObject& canvas = world.CreateObject("TestCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
    canvas.AddComponent<engine::RectTransform>();
    engine::GameObject& object = world.CreateObject(name, &canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    return object;
  }
};

TEST_F(DriverClickTest, ClicksAButtonThroughTheHitTestAndNotACoveredOne) {
  std::ostringstream out;
  Driver driver([this] { return std::make_unique<GameSession>(options_); }, out);
  RegisterCoreCommands(driver);
  // Called on the session rather than as a command, so it prints no driver line and the output
  // holds just the two clicks.
  driver.session().RunUntilPlayground(Driver::kFixedStep);
  engine::GameObject& button = AddButton(driver, "Test Button", {0, 0});
  driver.RunLine("click \"Test Button\"");
  EXPECT_EQ(clicks, 1);

  // An image on top of it takes the press instead.
  engine::GameObject& cover = driver.world().CreateObject("Cover", button.parent());
  cover.AddComponent<engine::RectTransform>();
  cover.AddComponent<engine::Image>();
  driver.RunLine("click \"Test Button\"");
  // The covered click is no error: it still prints its line, with "fired" false, and the count
  // stays at 1.
  EXPECT_EQ(clicks, 1);

  std::istringstream printed(out.str());
  std::string line;
  std::vector<Json> lines;
  while (std::getline(printed, line)) lines.push_back(Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["fired"], true);
  EXPECT_EQ(lines[1]["fired"], false);
}

// Gives one object an image, a button and a text, each set away from its default, and expects a
// single dump to report all of them together with the object's rectangle on the screen.
TEST_F(DriverClickTest, DumpShowsWhatAnInterfaceObjectShows) {
  std::ostringstream out;
  Driver driver([this] { return std::make_unique<GameSession>(options_); }, out);
  RegisterCoreCommands(driver);
  driver.session().RunUntilPlayground(Driver::kFixedStep);
  engine::GameObject& button = AddButton(driver, "Bar", {0, 0});
  button.GetComponent<engine::Image>()->SetFillAmount(0.25f);
  button.GetComponent<engine::Button>()->interactable = false;
  button.AddComponent<engine::Text>().text = "Upgrade";
  // Empties the output so that it holds the dump's line alone; the parser accepts just one JSON
  // value.
  out.str("");
  driver.RunLine("dump Bar");
  const Json dump = Json::parse(out.str())["dump"];
  EXPECT_EQ(dump["text"], "Upgrade");
  EXPECT_FLOAT_EQ(dump["fillAmount"].get<float>(), 0.25f);
  EXPECT_EQ(dump["interactable"], false);
  EXPECT_EQ(dump["screenRect"].size(), 4u);
}

}  // namespace
}  // namespace app
