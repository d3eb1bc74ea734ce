/*
 * Checks that a lock file admits one holder at a time, names that holder by its process id and is
 * emptied when the holder lets go. Take returns a variant, so each test first asserts which
 * outcome it got and then reads that outcome's details.
 */
#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <variant>

#include <unistd.h>

#include "engine/temp_folder.h"

namespace {

using engine::DataFolderLock;

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DataFolderLock, TheHolderIsNamedUntilItLetsGo) {
  TempFolder folder;
  const auto file = folder / "game.lock";
  {
    auto first = DataFolderLock::Take(file);
    ASSERT_TRUE(std::holds_alternative<DataFolderLock>(first));
    EXPECT_EQ(Contents(file), std::to_string(getpid()) + "\n");

    // The claim is refused even though the same process holds the lock, which lets one test play
    // both sides.
    const auto second = DataFolderLock::Take(file);
    ASSERT_TRUE(std::holds_alternative<DataFolderLock::Held>(second));
    EXPECT_EQ(std::get<DataFolderLock::Held>(second).holder, getpid());
    EXPECT_EQ(Contents(file), std::to_string(getpid()) + "\n") << "a refused claim leaves the file alone";
  }
  EXPECT_EQ(Contents(file), "");
  // Shows that the lock is free again after the block destroyed its holder; this new lock is
  // dropped at the end of the statement.
  EXPECT_TRUE(std::holds_alternative<DataFolderLock>(DataFolderLock::Take(file)));
}

TEST(DataFolderLock, AFolderThatIsNotThereCannotBeLocked) {
  TempFolder folder;
  const auto outcome = DataFolderLock::Take(folder / "missing" / "game.lock");
  ASSERT_TRUE(std::holds_alternative<DataFolderLock::Unavailable>(outcome));
  EXPECT_NE(std::get<DataFolderLock::Unavailable>(outcome).reason.find("missing"), std::string::npos);
}

}  // namespace
