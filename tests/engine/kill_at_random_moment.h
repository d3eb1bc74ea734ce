#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

// Runs `work` in a forked child and SIGKILLs it after a random delay of up to
// `window`, the way a crash or a killed game would stop it. Returns once the
// child is gone.
template <class Work>
void RunAndKillAtRandomMoment(Work&& work, std::chrono::microseconds window, std::mt19937& random) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    work();
    _exit(0);
  }
  std::uniform_int_distribution<long long> delay(0, window.count());
  std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// How long `work` takes when left alone, to aim the kills at.
template <class Work>
std::chrono::microseconds Duration(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}
