/*
 * Replaces the process-wide application description for the length of a test and checks what
 * follows from it: a new World's screen size and the default data folder's name. The description
 * has to be in place before the World is built.
 */
#include "engine/base/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

// Describes another app for one test, then gives the sample app back.
class ScopedApplication {
 public:
  // The old description is copied in the initialiser list, before the body overwrites it; the
  // destructor puts it back even when a test leaves early.
  explicit ScopedApplication(ApplicationInfo info) : previous_(Application::info()) {
    Application::Describe(std::move(info));
  }
  ~ScopedApplication() { Application::Describe(previous_); }

 private:
  ApplicationInfo previous_;
};

TEST(Application, AWorldStartsWithTheScreenTheAppGave) {
  ScopedApplication other({"other-game", 320, 200});
  World world;
  EXPECT_EQ(world.screen().width, 320);
  EXPECT_EQ(world.screen().height, 200);
}

TEST(Application, TheDataFolderGoesByTheAppsName) {
  ScopedApplication other({"other-game", 320, 200});
  const std::string folder = DefaultDataFolder().filename().string();
  EXPECT_TRUE(folder == "other-game" || folder == "other-game-data") << folder;
}

TEST(Application, ANamelessAppHasNoDataFolder) {
  ScopedApplication nameless({"", 320, 200});
  // An empty name is refused with an exception, so no folder path is ever made from it.
  EXPECT_THROW(DefaultDataFolder(), std::logic_error);
}

}  // namespace
}  // namespace engine
