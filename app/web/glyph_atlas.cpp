/*
 * Rasterises glyphs on demand into a square atlas of one byte per pixel, and splits UTF-8 text
 * into codepoints. Find answers repeated requests from a map and packs new glyphs left to right on
 * shelves, opening another shelf below when a row is full. Once the height runs out it returns
 * null, and the caller has to Clear, which drops map and pixels together, before asking again.
 * Glyph pointers stay valid as others are added, but not across Clear.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "app/web/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace app {

namespace {
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFile) : pixels_(kSize * kSize, 0) {
  std::ifstream in(fontFile, std::ios::binary);
  font_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype keeps a pointer to these bytes instead of copying them, so font_ must not change
  // while info_ is in use. Emptying it on failure is what makes hasFont() false.
  if (font_.empty() || !stbtt_InitFont(&info_, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0))) {
    font_.clear();
  }
  Clear();
}

// 15.5 rounds to 16, while 2 is raised to 4 and 1000 is held to 400.
int GlyphAtlas::SizeFor(float pixelHeight) { return std::clamp(static_cast<int>(std::lround(pixelHeight)), 4, 400); }

float GlyphAtlas::LineHeight(int size) const {
  if (!hasFont()) return 0;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size));
  // Descent is negative below the baseline, and both ends round outwards: 14.2 and -3.6 give 15 +
  // 4 = 19.
  return std::ceil(ascent * scale) - std::floor(descent * scale);
}

float GlyphAtlas::Kerning(int size, std::uint32_t before, std::uint32_t after) const {
  if (!hasFont()) return 0;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size));
  return scale *
         static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(before), static_cast<int>(after)));
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  for (int y = 0; y < kSolidSide; ++y) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kSize, kSolidSide, 255);
  }
  // Packing starts at x = 5 on a shelf already 4 pixels tall, so no glyph can cover the solid
  // square.
  shelfX_ = kSolidSide + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kSolidSide;
  changed_ = true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(std::uint32_t codepoint, int size) {
  const auto key = std::make_pair(codepoint, size);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  if (!hasFont()) return nullptr;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info_, static_cast<int>(codepoint), &advance, &bearing);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(codepoint), scale, scale, &x0, &y0, &x1, &y1);
  Glyph glyph;
  glyph.width = x1 - x0;
  glyph.height = y1 - y0;
  glyph.left = static_cast<float>(x0);
  // y0 counts downwards from the baseline; a rounded ascent of 15 and a y0 of -11 put the top at
  // 4.
  glyph.top = std::ceil(ascent * scale) + static_cast<float>(y0);
  glyph.advance = scale * static_cast<float>(advance);
  // A glyph without ink, such as a space, takes no room but is still cached for its advance.
  if (glyph.width > 0 && glyph.height > 0) {
    if (shelfX_ + glyph.width + kPadding > kSize) {
      shelfX_ = 0;
      shelfY_ += shelfHeight_ + kPadding;
      shelfHeight_ = 0;
    }
    if (glyph.width > kSize || shelfY_ + glyph.height > kSize) return nullptr;
    glyph.x = shelfX_;
    glyph.y = shelfY_;
    stbtt_MakeCodepointBitmap(&info_, &pixels_[static_cast<std::size_t>(glyph.y) * kSize + glyph.x], glyph.width,
                              glyph.height, kSize, scale, scale, static_cast<int>(codepoint));
    shelfX_ += glyph.width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, glyph.height);
    changed_ = true;
  }
  return &glyphs_.emplace(key, glyph).first->second;
}

std::vector<std::uint32_t> Codepoints(const std::string& text) {
  std::vector<std::uint32_t> out;
  constexpr std::uint32_t kReplacement = 0xFFFD;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits. For 0xC3 0xA9 it is 0x1F, leaving 3, and the loop
    // then makes 3 << 6 | 0x29 = 0xE9.
    std::uint32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool broken = false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) broken = true;
      codepoint = codepoint << 6 | (next & 0x3F);
    }
    out.push_back(broken ? kReplacement : codepoint);
    // Only the lead of a broken sequence is skipped, so a valid character right after it is still
    // decoded.
    i += broken ? 1 : static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace app
