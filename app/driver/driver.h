#pragma once
// The headless driver: reads one command a line and prints results as JSON lines.
// It is how tests, balance runs and bug reports play the game. Commands are
// registered by name; a command that fails prints an error line and the run goes on.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_session.h"

namespace app {

using Json = nlohmann::ordered_json;

// Thrown by a command handler for bad arguments or a request it cannot serve.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  using Arguments = std::vector<std::string>;
  using Handler = std::function<Json(const Arguments&)>;

  static constexpr float kFixedStep = 1.0f / 60.0f;

  using SessionFactory = std::function<std::unique_ptr<GameSession>()>;

  // The factory starts the game; `restart` quits it (with its save) and starts it again.
  Driver(SessionFactory makeSession, std::ostream& out);

  void AddCommand(std::string name, std::string usage, Handler handler);
  // Runs one line; false once the game has quit.
  bool RunLine(std::string_view line);
  // Runs every line of `in`; returns the process exit code.
  int Run(std::istream& in);

  GameSession& session() { return *session_; }
  engine::World& world() { return session_->world(); }
  void StepFrames(int frames);
  void Quit() { quit_ = true; }
  // Quits the game (with its save), runs `whileStopped` on the data folder it leaves,
  // and starts the game again.
  void Restart(const std::function<void(const std::filesystem::path& dataFolder)>& whileStopped = {});

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  void Print(const Json& line);

  SessionFactory makeSession_;
  std::unique_ptr<GameSession> session_;
  std::ostream& out_;
  std::map<std::string, Command, std::less<>> commands_;
  int lineNumber_ = 0;
  bool quit_ = false;
};

// Argument helpers shared by the command families.
float FloatArgument(const Driver::Arguments& args, size_t index, const char* what);
int IntArgument(const Driver::Arguments& args, size_t index, const char* what);
bool BoolArgument(const Driver::Arguments& args, size_t index, const char* what);
void ExpectArgumentCount(const Driver::Arguments& args, size_t count);

}  // namespace app
