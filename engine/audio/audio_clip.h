#pragma once
// A sound asset as the game knows it: the resource path it is loaded by and its
// length. The file on disk is only for a backend that plays real sound; headless
// runs have none.

#include <filesystem>
#include <string>

namespace engine {

struct AudioClip {
  std::string path;  // e.g. "Audio/Merge Success"
  float length = 0;  // seconds
  std::filesystem::path file;
};

}  // namespace engine
