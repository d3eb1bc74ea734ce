/*
 * Turns the three quit signals into one sticky flag: the handler sets it, ordinary code polls it,
 * and nothing here clears it again.
 */
#include "app/quit_signals.h"

#include <atomic>
#include <csignal>

namespace app {

namespace {

std::atomic<bool> signalled = false;
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void RaiseQuit(int) { signalled = true; }

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = RaiseQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() { return signalled; }

}  // namespace app
