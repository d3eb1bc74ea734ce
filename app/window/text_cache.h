#pragma once
// Renders text with a TrueType font, keeping recently drawn strings as textures
// so a steady HUD costs no glyph rendering per frame. A texture holds only the part
// of the line that has ink: the clear rows above and below the glyphs and the clear
// columns beside them would be blended for nothing, every frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"

namespace app {

// The DejaVu Sans file: the given path, else fontconfig's answer, else the usual
// Debian location. Empty if none exists.
std::filesystem::path FindFontFile(const std::optional<std::filesystem::path>& preferred);

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFont() const { return !fontFile_.empty(); }
  // Size in pixels of `text` at a line height of `pixelHeight`.
  SDL_FPoint Measure(const std::string& text, float pixelHeight);
  // Draws at `topLeft`; the caller has aligned it with Measure.
  void Draw(const std::string& text, float pixelHeight, const engine::Color& color, SDL_FPoint topLeft);
  // Forgets textures not drawn for a while; called once a frame.
  void EndFrame();

 private:
  struct Entry {
    int size = 0;                    // the font's point size
    Uint32 color = 0;                // packed, as PackColor
    SDL_Texture* texture = nullptr;  // the inked part only; null when nothing is inked
    int width = 0, height = 0;       // the whole line's box
    SDL_Rect inked{};                // where the texture lies in that box
    int lastFrame = 0;
  };
  TTF_Font* FontFor(int pointSize);
  Entry* Get(const std::string& text, float pixelHeight, const engine::Color& color);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  std::map<int, TTF_Font*> fonts_;
  // By text, then by size and colour: a frame asks for each of its lines a few times
  // (measured, drawn with a rim and a shadow), and the text is the one costly part of
  // the question, asked here once and without a copy.
  std::unordered_map<std::string, std::vector<Entry>> entries_;
  int frame_ = 0;
};

}  // namespace app
