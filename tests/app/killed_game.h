#pragma once
// A game killed with SIGKILL while it still runs: played in a forked child that hands
// its report to the parent over a pipe and then waits, never quitting (a quit would
// save), until the parent kills it. What a kill test reads back is that report.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace app {

// What the killed child wrote, or why there is nothing to read.
struct KilledGameReport {
  std::string text;
  std::string failed;  // empty when the child reported and died by the kill
};

// In the child: writes `text` to the report pipe, closes it and waits for the kill.
[[noreturn]] inline void ReportAndAwaitKill(int reportEnd, const std::string& text) {
  if (!text.empty() && write(reportEnd, text.data(), text.size()) < 0) _exit(2);
  close(reportEnd);
  for (;;) pause();
}

// Runs `play` in a child process with the write end of the report pipe; `play` ends in
// ReportAndAwaitKill (one that returns reports nothing). Reads the report to its end,
// kills the child with SIGKILL and waits for it.
inline KilledGameReport RunUntilKilled(const std::function<void(int reportEnd)>& play) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {"", "no pipe"};
  const pid_t child = fork();
  if (child < 0) return {"", "no fork"};
  if (child == 0) {
    close(pipeEnds[0]);
    play(pipeEnds[1]);
    ReportAndAwaitKill(pipeEnds[1], "");
  }
  close(pipeEnds[1]);
  KilledGameReport report;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.text.append(buffer, got);
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    report.failed = "the game ended before the kill";
  } else if (report.text.empty()) {
    report.failed = "the game did not report";
  }
  return report;
}

}  // namespace app
