/*
 * Points standard error at a temporary file, writes before, during and after the life of a
 * StandardErrorSilenced, and expects the file to lack only the middle text.
 */
#include "app/window/standard_error_silenced.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/temp_folder.h"

namespace app {
namespace {

void WriteToStandardError(const std::string& text) {
  // Writes to the descriptor itself, so no stream buffer can delay the text past the silenced
  // stretch.
  ASSERT_EQ(write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(StandardErrorSilenced, HidesWhatIsWrittenWhileItLivesAndNothingAfter) {
  TempFolder folder;
  const std::string captured = (folder / "stderr.txt").string();
  // Kept so that the process gets its own standard error back at the end.
  const int original = dup(STDERR_FILENO);
  const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, STDERR_FILENO);
  close(file);

  WriteToStandardError("before ");
  {
    const StandardErrorSilenced quiet;
    WriteToStandardError("ALSA lib noise ");
  }
  WriteToStandardError("after");

  dup2(original, STDERR_FILENO);
  close(original);
  std::ifstream in(captured);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "before after");
}

}  // namespace
}  // namespace app
