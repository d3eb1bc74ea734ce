/*
 * Turns text lines into calls on registered handlers and writes each reply as one line of JSON.
 * Run feeds RunLine, which looks up the first word and hands the rest over as arguments. A handler
 * refuses bad input by throwing CommandError, often from the argument helpers here, and RunLine
 * turns that into an error reply. The session comes from a factory, so Restart can replace it
 * while the commands stay registered.
 */
#include "app/driver/driver.h"

#include "app/quit_signals.h"
#include "engine/base/number_chars.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

namespace app {

namespace {

// Words split at spaces; "double quotes" keep a name with spaces together.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  // Inside quotes a backslash keeps the next character as it is, so a name may itself contain a
  // quote.
  std::string word;
  while (stream >> std::quoted(word)) words.push_back(word);
  return words;
}

const std::string& ArgumentAt(const Driver::Arguments& args, size_t index, const char* what) {
  if (index >= args.size()) throw CommandError(std::string("missing ") + what);
  return args[index];
}

}  // namespace

float FloatArgument(const Driver::Arguments& args, size_t index, const char* what) {
  const std::string& text = ArgumentAt(args, index, what);
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = engine::FromChars(text.data(), end, value);
  // Parsing stops at the first character it cannot use: "1.5x" leaves ptr at the x and is refused.
  // Infinity and NaN are refused too.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    throw CommandError(std::string(what) + " must be a number, not '" + text + "'");
  }
  return value;
}

int IntArgument(const Driver::Arguments& args, size_t index, const char* what) {
  const std::string& text = ArgumentAt(args, index, what);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "2.5" parses as 2 and stops at the dot, so it is refused, as is a number too large for int.
  if (ec != std::errc() || ptr != end) {
    throw CommandError(std::string(what) + " must be a whole number, not '" + text + "'");
  }
  return value;
}

bool BoolArgument(const Driver::Arguments& args, size_t index, const char* what) {
  const std::string& text = ArgumentAt(args, index, what);
  if (text == "true" || text == "on" || text == "1") return true;
  if (text == "false" || text == "off" || text == "0") return false;
  throw CommandError(std::string(what) + " must be true or false, not '" + text + "'");
}

void ExpectArgumentCount(const Driver::Arguments& args, size_t count) {
  if (args.size() != count) {
    throw CommandError("takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") + ", got " +
                       std::to_string(args.size()));
  }
}

// The session is made through the member makeSession_, since the parameter has been moved from by
// then. The handlers keep `this`, so a Driver must stay at its address.
Driver::Driver(SessionFactory makeSession, std::ostream& out)
    : makeSession_(std::move(makeSession)), session_(makeSession_()), out_(out) {
  AddCommand("help", "help", [this](const Arguments&) {
    Json list = Json::array();
    for (const auto& [name, command] : commands_) list.push_back(command.usage);
    return Json{{"commands", list}};
  });
  AddCommand("restart", "restart", [this](const Arguments& args) {
    ExpectArgumentCount(args, 0);
    Restart();
    return Json{{"restarted", true}};
  });
}

void Driver::Restart(const std::function<void(const std::filesystem::path& dataFolder)>& whileStopped) {
  // Copied out because the session is gone when whileStopped runs. The old session is destroyed
  // before the new one is made, so references into its world end here.
  const std::filesystem::path dataFolder = session_->dataFolder();
  session_->Quit();
  session_.reset();
  if (whileStopped) whileStopped(dataFolder);
  session_ = makeSession_();
  quit_ = false;
}

// A name registered twice keeps the later command.
void Driver::AddCommand(std::string name, std::string usage, Handler handler) {
  commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

// At kFixedStep, 60 frames are one second of game time; fewer run if the game quits on the way.
void Driver::StepFrames(int frames) {
  for (int i = 0; i < frames && !quit_ && !QuitSignalled(); ++i) {
    world().Step(kFixedStep);
    if (world().quitDelivered()) quit_ = true;
  }
}

bool Driver::RunLine(std::string_view line) {
  // Blank and comment lines count too, so the number in an error reply matches the script.
  ++lineNumber_;
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty() || words.front().starts_with('#')) return !quit_;

  auto it = commands_.find(words.front());
  if (it == commands_.end()) {
    Print(Json{{"error", "unknown command"}, {"line", lineNumber_}, {"command", words.front()}});
    return !quit_;
  }
  const Arguments args(words.begin() + 1, words.end());
  Json reply;
  try {
    reply = it->second.handler(args);
  } catch (const CommandError& e) {
    // This catch must come before the std::exception one, which would also take a CommandError and
    // lose the usage text.
    reply = Json{{"error", e.what()}, {"line", lineNumber_}, {"command", words.front()}, {"usage", it->second.usage}};
  } catch (const std::exception& e) {
    reply =
        Json{{"error", std::string("command failed: ") + e.what()}, {"line", lineNumber_}, {"command", words.front()}};
  }
  // What the command saved (an autosave writes in the background) is on disk before its
  // line is out: whoever reads the line may kill the game at once.
  world().settings().Flush();
  Print(reply);
  return !quit_;
}

int Driver::Run(std::istream& in) {
  std::string line;
  // A quit signal ends the run like the end of the script: the session quits with its save.
  while (!quit_ && !QuitSignalled() && std::getline(in, line)) RunLine(line);
  return 0;
}

void Driver::Print(const Json& line) {
  // Invalid UTF-8 from a game text must not stop the run.
  out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  // Flushed per line so that a reader on a pipe gets each reply at once.
  out_.flush();
}

}  // namespace app
