#include "app/window/text_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "noisy_surface.h"

namespace app {
namespace {

// The bytes that make the picture: in a format without alpha the spare byte of each
// pixel shows nowhere (SDL's faded blits may rewrite it on clear pixels), so it is left out.
std::vector<Uint8> Picture(const SDL_Surface& surface) {
  const auto* bytes = static_cast<const Uint8*>(surface.pixels);
  std::vector<Uint8> picture(bytes, bytes + surface.pitch * surface.h);
  if (surface.format->Amask == 0) {
    const Uint32 spare = ~(surface.format->Rmask | surface.format->Gmask | surface.format->Bmask);
    for (std::size_t i = 0; i + 4 <= picture.size(); i += 4) {
      for (int b = 0; b < 4; ++b) {
        if (spare >> (8 * b) & 0xFF) picture[i + static_cast<std::size_t>(b)] = 0;
      }
    }
  }
  return picture;
}

// The whole line's image, drawn as it comes from the font: what the kept inked part
// must reproduce pixel for pixel.
void DrawWholeLine(SDL_Renderer* renderer, const std::filesystem::path& fontFile, const std::string& text, int size,
                   SDL_Color color, SDL_FPoint at) {
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), size);
  ASSERT_NE(font, nullptr);
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  ASSERT_NE(line, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
  SDL_SetTextureAlphaMod(texture, color.a);
  const SDL_FRect target{at.x, at.y, static_cast<float>(line->w), static_cast<float>(line->h)};
  SDL_RenderCopyF(renderer, texture, nullptr, &target);
  SDL_RenderFlush(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
}

// Texts drawn from their inked part leave exactly the pixels of the whole line's
// image, at fractional places and partly off the surface, in the window's and the
// screenshots' formats, opaque and faded; their measure is the whole line's.
TEST(TextCache, DrawsTheSamePixelsAsTheWholeLine) {
  const std::filesystem::path fontFile = FindFontFile(std::nullopt);
  if (fontFile.empty()) GTEST_SKIP() << "no DejaVu Sans font on this machine";
  ASSERT_EQ(TTF_Init(), 0);
  struct Case {
    std::string text;
    float pixelHeight;
    engine::Color color;
    SDL_FPoint at;
  };
  const Case cases[] = {
      {"674", 30, {1, 0.85f, 0.3f, 1}, {10.6f, 5.4f}},
      {"+2", 24, {0.7f, 0.7f, 0.5f, 0.5f}, {100.2f, 60.9f}},
      {"Level Up!", 20, {1, 1, 1, 1}, {-7.5f, -3.25f}},
      {"gjpqy", 40, {0.2f, 0.4f, 1, 1}, {120, 70}},
      {"..", 16, {0, 0, 0, 1}, {30, 40}},
  };
  unsigned seed = 0;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " \"" << c.text << "\"");
      ++seed;
      SurfacePtr whole = NoisySurface(160, 90, format, seed);
      SurfacePtr inked = NoisySurface(160, 90, format, seed);
      const auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
      const SDL_Color color{byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)};
      {
        RendererPtr renderer(SDL_CreateSoftwareRenderer(whole.get()), SDL_DestroyRenderer);
        DrawWholeLine(renderer.get(), fontFile, c.text, static_cast<int>(c.pixelHeight), color, c.at);
      }
      {
        RendererPtr renderer(SDL_CreateSoftwareRenderer(inked.get()), SDL_DestroyRenderer);
        TextCache texts(renderer.get(), fontFile);
        texts.Draw(c.text, c.pixelHeight, c.color, c.at);
        SDL_RenderFlush(renderer.get());
        TTF_Font* font = TTF_OpenFont(fontFile.c_str(), static_cast<int>(c.pixelHeight));
        int width = 0, height = 0;
        TTF_SizeUTF8(font, c.text.c_str(), &width, &height);
        TTF_CloseFont(font);
        const SDL_FPoint size = texts.Measure(c.text, c.pixelHeight);
        EXPECT_EQ(size.x, static_cast<float>(width));
        EXPECT_EQ(size.y, static_cast<float>(height));
      }
      EXPECT_EQ(Picture(*inked), Picture(*whole));
    }
  }
  TTF_Quit();
}

}  // namespace
}  // namespace app
