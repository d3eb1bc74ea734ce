/*
 * Fills a stream buffer from standard input through short timed waits, so a quit signal is noticed
 * between them.
 */
#include "app/driver/standard_input_until_quit.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

#include "app/quit_signals.h"

namespace app {

namespace {

// How often a wait for input looks at the quit flag.
constexpr int kQuitCheckMs = 50;

}  // namespace

StandardInputUntilQuit::int_type StandardInputUntilQuit::underflow() {
  while (!QuitSignalled()) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A timeout returns 0 and an interrupted poll returns -1; both go back to check the quit flag.
    if (::poll(&input, 1, kQuitCheckMs) <= 0) continue;
    const ssize_t got = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    // End of input and a read error both end the stream.
    if (got <= 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_.front());
  }
  return traits_type::eof();
}

}  // namespace app
