#pragma once
// Writes 8-bit RGBA pixels as a PNG file (screenshots).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string* error);

}  // namespace app
