// The game as its own process: a second game on a held data folder is refused and
// writes nothing, and a quit signal ends a run with its save.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// A file that is missing or can't be opened reads as an empty string, with no error. Lines relies
// on this while the child has not yet created its output file, and the tests check that a save is
// not empty before comparing it.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// murkle-arena --drive on `dataFolder`, fed through a pipe, its output kept in files.
class DrivenGame {
 public:
  DrivenGame(const TempFolder& folder, const std::filesystem::path& dataFolder, const std::string& name)
      : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
    // The child reads its commands from input[0]; the parent keeps input[1] for Send. Output goes
    // to files instead of pipes, so the child can't block on a full pipe while the test is doing
    // something else.
    int input[2];
    EXPECT_EQ(pipe(input), 0);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
      dup2(open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
      // Without this the child would hold a write end of its own standard input and would never
      // see end of file after EndInput.
      close(input[1]);
      const std::string data = dataFolder.string();
      execl(MURKLE_ARENA_BINARY, MURKLE_ARENA_BINARY, "--drive", "--data-dir", data.c_str(), "--quiet",
            static_cast<char*>(nullptr));
      // Reached only if execl fails. _exit leaves without flushing the buffers copied from the
      // test process, and 127 differs from the statuses the tests expect: 0, 1 and 3.
      _exit(127);
    }
    close(input[0]);
    input_ = input[1];
  }
  ~DrivenGame() {
    if (input_ >= 0) close(input_);
    // A test that stops at a failed ASSERT still ends and reaps its child here. After Wait the
    // number may belong to another process, so exited_ keeps the signal from being sent.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid() const { return pid_; }
  void Send(const std::string& lines) {
    // Returns once the text is in the pipe, not once the game has acted on it; wait with Lines
    // before looking at what a command did.
    EXPECT_EQ(write(input_, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  }
  void EndInput() {
    close(input_);
    input_ = -1;
  }

  // The printed lines once there are `count` of them (fewer if the game does not get
  // there within a long wait).
  std::vector<std::string> Lines(std::size_t count) const {
    std::vector<std::string> lines;
    for (auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(20ms)) {
      // Each round reads the whole file again, so the list is rebuilt rather than added to.
      lines.clear();
      std::istringstream printed(ReadFile(out_));
      for (std::string line; std::getline(printed, line);) lines.push_back(line);
      if (lines.size() >= count) break;
    }
    return lines;
  }

  // The exit status as waitpid gives it.
  int Wait() {
    int status = 0;
    // Blocks until the child ends, so send a quit, a signal or the end of input first. Call it
    // once: the child is reaped here.
    waitpid(pid_, &status, 0);
    exited_ = true;
    return status;
  }

  std::string errors() const { return ReadFile(err_); }

 private:
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
  int input_ = -1;
  bool exited_ = false;
};

double SavedGold(const std::filesystem::path& dataFolder) {
  // The save is JSON inside JSON: gameData.value is a string that has to be parsed a second time
  // to reach the gold.
  const auto settings = nlohmann::json::parse(ReadFile(dataFolder / "settings.json"));
  return nlohmann::json::parse(settings.at("gameData").at("value").get<std::string>()).at("gold").get<double>();
}

double PrintedGold(const std::string& stateLine) {
  return nlohmann::json::parse(stateLine).at("state").at("gold").get<double>();
}

TEST(GameProcess, ASecondGameOnAHeldFolderSaysWhoHoldsItAndWritesNothing) {
  TempFolder folder;
  const auto data = folder / "data";
  DrivenGame first(folder, data, "first");
  first.Send("advance 30\npause true\n");
  // One reply per command, so two lines mean that both have been carried out and the save can be
  // read.
  ASSERT_EQ(first.Lines(2).size(), 2u);
  const std::string saved = ReadFile(data / "settings.json");
  ASSERT_FALSE(saved.empty());

  DrivenGame second(folder, data, "second");
  // An ended input alone gives status 0, as the third game shows, so the 3 below comes from the
  // held folder.
  second.EndInput();
  const int status = second.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
  EXPECT_NE(second.errors().find("is in use by another game (process " + std::to_string(first.pid()) + ")"),
            std::string::npos)
      << second.errors();
  EXPECT_EQ(ReadFile(data / "settings.json"), saved) << "the first game's save is untouched";

  first.Send("quit\n");
  EXPECT_EQ(first.Wait(), 0);
  DrivenGame third(folder, data, "third");
  third.EndInput();
  EXPECT_EQ(third.Wait(), 0) << "the folder is free once the first game has gone: " << third.errors();
}

TEST(GameProcess, HangUpInterruptAndTerminateEachQuitWithTheSave) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    // A new folder for each signal, so a save left by an earlier round can't satisfy the checks.
    TempFolder folder;
    const auto data = folder / "data";
    DrivenGame game(folder, data, "game");
    game.Send("advance 30\nstate\n");
    const std::vector<std::string> lines = game.Lines(2);
    ASSERT_EQ(lines.size(), 2u);
    // The input is still open, so it is the signal and not an end of file that ends the game.
    kill(game.pid(), signal);
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(std::filesystem::exists(data / "settings.json"));
    EXPECT_EQ(SavedGold(data), PrintedGold(lines[1]));
    EXPECT_GT(SavedGold(data), 0);
  }
}

// murkle-arena run once with `arguments`, its standard error in `err`; the exit status.
int RunOnce(const std::vector<std::string>& arguments, const std::filesystem::path& err) {
  const pid_t pid = fork();
  if (pid == 0) {
    // O_TRUNC empties the file on each run, so it holds only the latest run's messages.
    dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(MURKLE_ARENA_BINARY)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MURKLE_ARENA_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A run ended by a signal gives -1, which no exit status (0 to 255) can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameProcess, SaveCodesMoveAQuitGameAndAreRefusedOnAHeldFolderOrWhenDamaged) {
  TempFolder folder;
  const std::string data = (folder / "data").string(), code = (folder / "code.txt").string();
  const std::filesystem::path err = folder / "err.txt";
  {
    DrivenGame game(folder, data, "game");
    game.Send("advance 30\npause true\n");
    ASSERT_EQ(game.Lines(2).size(), 2u);
    const std::string saved = ReadFile(folder / "data" / "settings.json");
    // The code file does not exist yet, but the held folder is what gets reported.
    EXPECT_EQ(RunOnce({"--import-save", code, "--data-dir", data}, err), 3) << ReadFile(err);
    EXPECT_NE(ReadFile(err).find("is in use by another game"), std::string::npos);
    EXPECT_EQ(ReadFile(folder / "data" / "settings.json"), saved);
    game.Send("quit\n");
    EXPECT_EQ(game.Wait(), 0);
  }
  ASSERT_EQ(RunOnce({"--export-save", code, "--data-dir", data}, err), 0) << ReadFile(err);
  const std::string fresh = (folder / "fresh").string();
  ASSERT_EQ(RunOnce({"--import-save", code, "--data-dir", fresh}, err), 0) << ReadFile(err);
  EXPECT_EQ(SavedGold(fresh), SavedGold(data));

  std::string damaged = ReadFile(code);
  // Flips the lowest bit of the middle byte and keeps the length: in a 101-byte code, byte 50
  // would change from 'A' (0x41) to '@' (0x40).
  damaged[damaged.size() / 2] ^= 1;
  // The temporary stream closes at the end of this statement, so the damaged code is in the file
  // before the next run reads it.
  std::ofstream(code, std::ios::trunc) << damaged;
  const std::string before = ReadFile(folder / "fresh" / "settings.json");
  EXPECT_EQ(RunOnce({"--import-save", code, "--data-dir", fresh}, err), 1);
  EXPECT_NE(ReadFile(err).find("Save not imported: Save code refused: it is damaged"), std::string::npos)
      << ReadFile(err);
  EXPECT_EQ(ReadFile(folder / "fresh" / "settings.json"), before);
}

}  // namespace
