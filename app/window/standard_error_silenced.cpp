/*
 * Redirects the process-wide descriptor 2, so output from C libraries is caught too, and restores
 * it from a duplicate.
 */
#include "app/window/standard_error_silenced.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace app {

StandardErrorSilenced::StandardErrorSilenced() {
  std::fflush(stderr);
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Without a saved duplicate there would be no way back, so nothing is redirected.
  if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  if (null >= 0) close(null);
}

StandardErrorSilenced::~StandardErrorSilenced() {
  // Text still buffered goes to the null device, before the descriptor is switched back.
  std::fflush(stderr);
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace app
