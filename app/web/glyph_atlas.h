#pragma once
// Text for the page, rasterised with stb_truetype from the DejaVu font the page
// carries: each glyph at each pixel size once, packed into one alpha texture's worth of
// pixels on shelves. Sizes follow the window's text (a line height of n pixels is the
// font at n pixels to the em, as SDL_ttf sizes it at 72 dpi).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <stb/stb_truetype.h>

namespace app {

class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;  // pixels a side

  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas
    float left = 0, top = 0;                  // from the pen, top of the line box
    float advance = 0;
  };

  // Without a readable font file there are no glyphs (hasFont() says so).
  explicit GlyphAtlas(const std::filesystem::path& fontFile);

  bool hasFont() const { return !font_.empty(); }
  // The line height the window would use for `pixelHeight` (its rounded size).
  static int SizeFor(float pixelHeight);
  float LineHeight(int size) const;
  float Kerning(int size, std::uint32_t before, std::uint32_t after) const;
  // The glyph, rasterised into the pixels when it is new; nullptr when the atlas is
  // full (Clear, then ask again).
  const Glyph* Find(std::uint32_t codepoint, int size);
  void Clear();

  // One byte of coverage a pixel, rows top to bottom; `changed` says whether the pixels
  // differ from what was last taken.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  bool TakeChanged() { return std::exchange(changed_, false); }
  // The top-left kSolidSide x kSolidSide pixels are always fully covered: plain colour
  // samples their middle.
  static constexpr int kSolidSide = 4;

 private:
  std::vector<unsigned char> font_;
  stbtt_fontinfo info_{};
  std::map<std::pair<std::uint32_t, int>, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool changed_ = true;
};

// The codepoints of a UTF-8 text; a broken sequence becomes U+FFFD.
std::vector<std::uint32_t> Codepoints(const std::string& text);

}  // namespace app
