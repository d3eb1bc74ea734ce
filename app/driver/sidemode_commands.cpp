/*
 * Opens, reports and plays the side modes from text commands, acting on the game through the same
 * pointer input that a player uses. Commands find the session or the mode's object in the world
 * when they run, turn lane or board positions into screen points and hold the pointer there. The
 * `steer` commands leave the pointer down and step no frame, so a later command such as `sidemode
 * run` must supply the frames. `chase` and `draw` press, step and release by themselves, then
 * reply with the state they reached.
 */
#include "app/driver/sidemode_commands.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/subcommands.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/stored_number.h"
#include "game/sidemodes/board_geometry.h"
#include "game/sidemodes/ink_path/ink_path.h"
#include "game/sidemodes/marble_dash/marble_dash.h"
#include "game/sidemodes/shadow_tag/shadow_tag.h"
#include "game/sidemodes/side_mode_record.h"
#include "game/sidemodes/side_mode_session.h"

namespace app {

namespace {

constexpr float kDefaultRunSeconds = 120;

// Throws instead of returning null, so callers can use the result at once and the command ends
// with a message that says how to open a mode.
SideModeSession& RequireSession(engine::World& world) {
  SideModeSession* session = world.FindObjectOfType<SideModeSession>();
  if (!session) throw CommandError("no side mode is running (open one with 'sidemode open 3|4|5')");
  return *session;
}

// The type picks the object to find; `mode` is only the name used in the error.
template <class Game>
Game& RequireGame(engine::World& world, const char* mode) {
  Game* game = world.FindObjectOfType<Game>();
  if (!game) throw CommandError(std::string(mode) + " is not running");
  return *game;
}

// Drops the height: a position of (1, 0, 5) prints as [1, 5].
Json Point(engine::Vector3 p) { return {p.x, p.z}; }

// Has no default case, which lets a compiler warn when a new reward is added without a name here;
// such a value would print as "none".
const char* RewardName(LevelEndReport::Reward reward) {
  switch (reward) {
    case LevelEndReport::Reward::Paid:
      return "paid";
    case LevelEndReport::Reward::AlreadyPaid:
      return "already paid";
    case LevelEndReport::Reward::NoMergeGame:
      return "no merge game";
    case LevelEndReport::Reward::None:
      break;
  }
  return "none";
}

// Tagged runners stay in the list with their flag set, so a runner keeps its place in the array as
// long as the game keeps its order.
Json ShadowTagJson(const ShadowTag& game) {
  Json runners = Json::array();
  for (const ShadowTag::Runner& runner : game.runners()) {
    runners.push_back({{"at", Point(runner.position)}, {"tagged", runner.tagged}});
  }
  return {{"secondsLeft", game.secondsLeft()},
          {"player", Point(game.playerPosition())},
          {"chaser", Point(game.chaserPosition())},
          {"runners", runners}};
}

// "speed" is the velocity along x and z, so its parts can be negative; it is not a single
// magnitude.
Json MarbleDashJson(const MarbleDash& game) {
  const MarbleBody& marble = game.marble();
  return {{"at", Point(marble.position)}, {"speed", {marble.velocity.x, marble.velocity.z}},
          {"targetX", game.targetX()},    {"laneLength", game.laneLength()},
          {"dots", game.dotsCollected()}, {"dotsNeeded", game.dotsNeeded()}};
}

// Each cell becomes a pair, column first: the cell x 2, y 0 prints as [2, 0], the same order that
// `inkpath draw` takes.
Json CellsJson(const std::vector<Cell>& cells) {
  Json list = Json::array();
  for (const Cell& cell : cells) list.push_back({cell.x, cell.y});
  return list;
}

Json InkPathJson(const InkPath& game) {
  Json state{{"path", CellsJson(game.path())},
             {"inkLeft", game.inkLeft()},
             {"walking", game.walking()},
             {"keys", game.keysCollected()}};
  // The rows are left out, not printed as null, while the game has no board.
  if (const InkBoard* board = game.inkBoard()) state["board"] = board->sheet->rows;
  return state;
}

// The card the hub shows for the mode, from the same stored keys.
Json CardJson(engine::World& world, const SideModeKeys& keys) {
  constexpr PlayableRange<int> kCount{0, std::numeric_limits<int>::max()};
  // The stored number counts completed levels, so a stored 0 shows "Level: 1". It is held in 64
  // bits because adding 1 to the largest int, 2147483647, would overflow an int.
  const std::int64_t completed = ReadStoredInt(world, keys.levelNumber, kCount);
  return Json::array({"Level: " + std::to_string(completed + 1),
                      "Win: " + std::to_string(ReadStoredInt(world, keys.win, kCount)),
                      "Lose: " + std::to_string(ReadStoredInt(world, keys.lose, kCount))});
}

// Needs a running session and throws without one, so a command that ends by calling this fails if
// its last frames closed the mode.
Json StateJson(engine::World& world) {
  SideModeSession& session = RequireSession(world);
  Json state{{"mode", std::string(session.keys.label)},
             {"scene", world.scenes().activeSceneIndex()},
             {"level", session.level()},
             {"phase", SideModeSession::PhaseName(session.phase())}};
  // A session may have no game attached; "levels", "status" and "why" are then missing from the
  // reply.
  if (const SideModeGame* game = session.game.get()) {
    state["levels"] = game->levelCount();
    state["status"] = game->StatusText();
    if (game->outcome()) state["why"] = game->outcome()->why;
  }
  // The report is read only after a win, so a lost or running level shows no "reward" and cannot
  // pass on an older one.
  if (session.phase() == SideModeSession::Phase::Won) {
    state["reward"] = {{"result", RewardName(session.lastReport().reward)}, {"gold", session.lastReport().gold}};
  }
  state["card"] = CardJson(world, session.keys);
  // These parts depend on which mode's object is in the world, not on the session's label, and a
  // mode that is absent adds no key.
  if (const ShadowTag* tag = world.FindObjectOfType<ShadowTag>()) state["shadowTag"] = ShadowTagJson(*tag);
  if (const MarbleDash* marble = world.FindObjectOfType<MarbleDash>()) state["marbleDash"] = MarbleDashJson(*marble);
  if (const InkPath* ink = world.FindObjectOfType<InkPath>()) state["inkPath"] = InkPathJson(*ink);
  return {{"sidemode", state}};
}

bool LevelOver(const SideModeSession& session) {
  return session.phase() == SideModeSession::Phase::Won || session.phase() == SideModeSession::Phase::Lost;
}

// Runs frames until the level ends or `seconds` pass, calling `eachFrame` before each.
template <class EachFrame>
void RunLevel(Driver& driver, float seconds, EachFrame eachFrame) {
  // Rounds up, so any time above 0 runs at least one frame: with a step of 0.02 s, 0.05 s gives 3
  // frames. 0 seconds gives none.
  const int frames = static_cast<int>(std::ceil(seconds / Driver::kFixedStep));
  for (int i = 0; i < frames; ++i) {
    // Looked up anew for each frame, since the frame before may have replaced or removed the
    // session. If it is gone, the command fails here.
    SideModeSession& session = RequireSession(driver.world());
    // Comes before `eachFrame`, so a level that is already over gets no more input and no more
    // frames.
    if (LevelOver(session)) return;
    eachFrame();
    driver.StepFrames(1);
  }
}

float SecondsArgument(const Driver::Arguments& args, size_t index) {
  // A missing argument means the default; refusing surplus ones is left to the caller.
  if (args.size() <= index) return kDefaultRunSeconds;
  const float seconds = FloatArgument(args, index, "seconds");
  // The upper bound keeps one command from running more than an hour of game time.
  if (seconds < 0 || seconds > 3600) throw CommandError("seconds must be between 0 and 3600");
  return seconds;
}

// Holds the pointer at a screen point: a press when it is free, a move while held.
void HoldPointerAt(engine::World& world, engine::Vector2 point) {
  // The pointer is still down when this returns. Repeated calls therefore make one long drag,
  // which lasts until something releases it.
  engine::Input& input = world.input();
  if (input.GetMouseButton()) {
    input.MovePointer(point);
  } else {
    input.PressPointer(point);
  }
}

void AddSessionCommands(Driver& driver) {
  driver.AddCommand("sidemode", "sidemode open 3|4|5 | state | run [SECONDS]",
                    Subcommands{"sidemode",
                                {{"open",
                                  [&driver](const Driver::Arguments& args) {
                                    // The count includes the subcommand's own name, so 2 means
                                    // `open` and the scene.
                                    ExpectArgumentCount(args, 2);
                                    engine::World& world = driver.world();
                                    const int scene = IntArgument(args, 1, "scene");
                                    // The range is tested first, so LoadScene is not called for a
                                    // number outside 3 to 5; a load that it refuses gets the same
                                    // error.
                                    if (scene < 3 || scene > 5 || !world.scenes().LoadScene(scene)) {
                                      throw CommandError("scene " + args[1] + " is not a side mode's scene");
                                    }
                                    driver.StepFrames(2);  // the old scene goes, the new one wakes and starts
                                    return StateJson(world);
                                  }},
                                 {"state",
                                  [&driver](const Driver::Arguments& args) {
                                    ExpectArgumentCount(args, 1);
                                    return StateJson(driver.world());
                                  }},
                                 {"run", [&driver](const Driver::Arguments& args) {
                                    // One or two words pass; the exact check is reached only when
                                    // there are too many.
                                    if (args.size() > 2) ExpectArgumentCount(args, 2);
                                    // Adds no input of its own, so a pointer left down by an
                                    // earlier `steer` goes on steering during the run.
                                    RunLevel(driver, SecondsArgument(args, 1), [] {});
                                    return StateJson(driver.world());
                                  }}}});
}

void AddShadowTagCommands(Driver& driver) {
  driver.AddCommand("shadowtag", "shadowtag steer X Y | chase [SECONDS]",
                    Subcommands{"shadowtag",
                                {{"steer",
                                  [&driver](const Driver::Arguments& args) {
                                    engine::World& world = driver.world();
                                    // Called only for its error: steering is refused unless the
                                    // mode is running, before the arguments are looked at.
                                    RequireGame<ShadowTag>(world, "Shadow Tag");
                                    ExpectArgumentCount(args, 3);
                                    // X and Y are used as screen coordinates as they are, with no
                                    // conversion from the board.
                                    HoldPointerAt(world, {FloatArgument(args, 1, "x"), FloatArgument(args, 2, "y")});
                                    return Json{{"steer", {FloatArgument(args, 1, "x"), FloatArgument(args, 2, "y")}}};
                                  }},
                                 {"chase", [&driver](const Driver::Arguments& args) {
                                    engine::World& world = driver.world();
                                    ShadowTag& game = RequireGame<ShadowTag>(world, "Shadow Tag");
                                    if (args.size() > 2) ExpectArgumentCount(args, 2);
                                    // Each frame the pointer is held over the nearest runner still free.
                                    RunLevel(driver, SecondsArgument(args, 1), [&world, &game] {
                                      const ShadowTag::Runner* nearest = nullptr;
                                      // Starts at the largest float so that the first free runner
                                      // is taken whatever its distance.
                                      float best = std::numeric_limits<float>::max();
                                      for (const ShadowTag::Runner& runner : game.runners()) {
                                        const float distance =
                                            engine::Vector3::Distance(runner.position, game.playerPosition());
                                        // The strict comparison keeps the earlier runner on a tie:
                                        // with free runners at distances 4, 2 and 2, the second
                                        // one is chosen.
                                        if (!runner.tagged && distance < best) {
                                          best = distance;
                                          nearest = &runner;
                                        }
                                      }
                                      // With nobody left to chase the pointer stays where it is,
                                      // and the frames go on until the game ends the level.
                                      if (!nearest) return;
                                      // A runner with no screen point leaves the pointer at its
                                      // last place for this frame.
                                      if (const auto point = ScreenPointOf(world, nearest->position))
                                        HoldPointerAt(world, *point);
                                    });
                                    // Lifts the pointer where it is, so that ending the chase does
                                    // not add a last move.
                                    world.input().ReleasePointer(world.input().mousePosition());
                                    // Gives the game one frame with the pointer up before the
                                    // state is read.
                                    driver.StepFrames(1);
                                    return StateJson(world);
                                  }}}});
}

void AddMarbleDashCommands(Driver& driver) {
  driver.AddCommand("marble", "marble steer LANE-X",
                    Subcommands{"marble", {{"steer", [&driver](const Driver::Arguments& args) {
                                              ExpectArgumentCount(args, 2);
                                              engine::World& world = driver.world();
                                              MarbleDash& game = RequireGame<MarbleDash>(world, "Marble Dash");
                                              const float x = FloatArgument(args, 1, "lane x");
                                              // The pointer goes where the lane at that x shows a little ahead of the
                                              // marble; as the camera only rides down the lane, that screen point stays
                                              // over the same x.
                                              const auto point = ScreenPointOf(world, game.LanePoint(x, 3));
                                              // Thrown before the pointer is touched, so a failed
                                              // steer leaves an earlier one in force.
                                              if (!point) throw CommandError("the lane is not in view");
                                              HoldPointerAt(world, *point);
                                              return Json{{"steer", {{"laneX", x}, {"screen", {point->x, point->y}}}}};
                                            }}}});
}

// "C,R": a column and a row of the board, both from its top-left cell.
Cell CellArgument(const std::string& text) {
  // Splits at the first comma: "3,1" gives column 3 and row 1, while "3,1,2" leaves "1,2" to be
  // read as the row.
  const size_t comma = text.find(',');
  if (comma == std::string::npos) throw CommandError("a cell is COLUMN,ROW, not '" + text + "'");
  // Wrapped as an argument list so that IntArgument can parse both halves under the names "column"
  // and "row".
  const Driver::Arguments parts{text.substr(0, comma), text.substr(comma + 1)};
  return {IntArgument(parts, 0, "column"), IntArgument(parts, 1, "row")};
}

void AddInkPathCommands(Driver& driver) {
  driver.AddCommand(
      "inkpath", "inkpath draw C,R C,R ...",
      Subcommands{"inkpath", {{"draw", [&driver](const Driver::Arguments& args) {
                                 if (args.size() < 2) throw CommandError("draw takes at least one cell");
                                 engine::World& world = driver.world();
                                 InkPath& game = RequireGame<InkPath>(world, "Ink Path");
                                 // All cells are checked and turned into screen points before any
                                 // input is sent, so one bad cell fails the command without
                                 // drawing part of a path.
                                 std::vector<engine::Vector2> points;
                                 const InkBoard* board = game.inkBoard();
                                 if (!board) throw CommandError("Ink Path has no board");
                                 for (size_t i = 1; i < args.size(); ++i) {
                                   const Cell cell = CellArgument(args[i]);
                                   // A zero character marks a cell outside the board.
                                   if (board->At(cell) == '\0') {
                                     throw CommandError("cell " + args[i] + " is off the board (" +
                                                        std::to_string(board->sheet->width()) + " columns, " +
                                                        std::to_string(board->sheet->height()) + " rows)");
                                   }
                                   const auto point = ScreenPointOf(world, game.CellCentre(cell));
                                   if (!point) throw CommandError("cell " + args[i] + " is not in view");
                                   points.push_back(*point);
                                 }
                                 // A finger pressed on the first cell, moved through each next one a frame apart,
                                 // and lifted on the last.
                                 engine::Input& input = world.input();
                                 // The stroke has to begin with a new press, and commands such as
                                 // `marble steer` leave the pointer down.
                                 if (input.GetMouseButton())
                                   throw CommandError("the pointer is held; release it first");
                                 input.MovePointer(points.front());
                                 input.PressPointer(points.front());
                                 // Each point gets its own frame, so that the game sees every cell
                                 // and not just the last. Three cells take four frames: one for
                                 // the press, two for the moves and one for the release.
                                 driver.StepFrames(1);
                                 for (size_t i = 1; i < points.size(); ++i) {
                                   input.MovePointer(points[i]);
                                   driver.StepFrames(1);
                                 }
                                 input.ReleasePointer(points.back());
                                 // The release needs a frame too, so that the reply shows the game
                                 // after the finger was lifted.
                                 driver.StepFrames(1);
                                 return StateJson(world);
                               }}}});
}

}  // namespace

void RegisterSideModeCommands(Driver& driver) {
  AddInkPathCommands(driver);
  AddSessionCommands(driver);
  AddShadowTagCommands(driver);
  AddMarbleDashCommands(driver);
}

}  // namespace app
