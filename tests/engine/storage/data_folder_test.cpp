/*
 * Checks how the default data folder is chosen from the environment and how EnsureFolder creates
 * folders or reports why it can't. ScopedEnvironment sets the variables for each case and puts the
 * old values back, so neither the cases nor the machine's own settings affect one another.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "tests/engine/temp_folder.h"

namespace engine {
namespace {

// Sets (or with nullopt unsets) an environment variable for one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string because the pointer from getenv may stop being valid once the variable
    // changes.
    if (const char* previous = getenv(name)) previous_ = previous;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::filesystem::path expected;
  };
  // XDG_DATA_HOME counts only as an absolute path: empty, unset and relative values all fall
  // through to HOME. An empty HOME counts as unset and leads to a folder below the working one.
  // The name murkle-arena comes from sample_application.cpp.
  const Case cases[] = {
      {"/xdg/data", "/home/player", "/xdg/data/murkle-arena"},
      {"/xdg/data", std::nullopt, "/xdg/data/murkle-arena"},
      {"", "/home/player", "/home/player/.local/share/murkle-arena"},
      {std::nullopt, "/home/player", "/home/player/.local/share/murkle-arena"},
      {"relative/data", "/home/player", "/home/player/.local/share/murkle-arena"},
      {std::nullopt, "", "./murkle-arena-data"},
      {std::nullopt, std::nullopt, "./murkle-arena-data"},
  };
  for (const Case& c : cases) {
    // Both variables are set or unset in every case, so no value from outside can decide the
    // result.
    ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(), c.expected)
        << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

TEST(DataFolder, EnsureFolderCreatesNestedFoldersAndAcceptsExistingOnes) {
  TempFolder temp;
  const auto folder = temp / "a" / "b" / "c";
  std::string error;
  ASSERT_TRUE(EnsureFolder(folder, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The second call finds the folder in place and must still succeed.
  EXPECT_TRUE(EnsureFolder(folder, &error)) << error;
}

TEST(DataFolder, EnsureFolderFailsWhenAFileIsInTheWay) {
  TempFolder temp;
  std::ofstream(temp / "taken") << "file";
  // First the file stands where the folder itself should be, then where its parent should be. Both
  // errors must name the folder that was asked for.
  for (const auto& folder : {temp / "taken", temp / "taken" / "below"}) {
    std::string error;
    EXPECT_FALSE(EnsureFolder(folder, &error)) << folder;
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
