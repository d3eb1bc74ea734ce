#pragma once
// What the app tells the engine about itself at start-up, before it makes a world: the
// name its data folder goes by and the size a new world's screen starts at. The engine
// knows no game of its own: until the app speaks, the name is empty and the screen a
// plain 800x600.

#include <string>

namespace engine {

struct ApplicationInfo {
  std::string name;
  int screenWidth = 800;
  int screenHeight = 600;
};

class Application {
 public:
  static void Describe(ApplicationInfo info);
  static const ApplicationInfo& info();
};

}  // namespace engine
