#include "app/window/text_cache.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kForgetAfterFrames = 120;
constexpr const char* kDebianDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path AskFontconfig() {
  std::filesystem::path found;
  if (!FcInit()) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcFini();  // one question at start-up; keep no fontconfig state around
  return found;
}

Uint32 PackColor(const engine::Color& c) {
  auto channel = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

}  // namespace

std::filesystem::path FindFontFile(const std::optional<std::filesystem::path>& preferred) {
  std::error_code ignored;
  if (preferred && std::filesystem::exists(*preferred, ignored)) return *preferred;
  const std::filesystem::path fromFontconfig = AskFontconfig();
  if (!fromFontconfig.empty() && std::filesystem::exists(fromFontconfig, ignored)) return fromFontconfig;
  if (std::filesystem::exists(kDebianDejaVu, ignored)) return kDebianDejaVu;
  return {};
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::FontFor(int pointSize) {
  auto it = fonts_.find(pointSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = hasFont() ? TTF_OpenFont(fontFile_.c_str(), pointSize) : nullptr;
  fonts_[pointSize] = font;
  return font;
}

TextCache::Entry* TextCache::Get(const std::string& text, float pixelHeight, const engine::Color& color) {
  const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 4, 400);
  const Uint32 packed = PackColor(color);
  const Key key{text, size, packed};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TTF_Font* font = FontFor(size);
    if (!font || text.empty()) return nullptr;
    const SDL_Color sdlColor{static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16),
                             static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed)};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor);
    if (!surface) return nullptr;
    Entry entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureAlphaMod(entry.texture, sdlColor.a);
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastFrame = frame_;
  return &it->second;
}

SDL_FPoint TextCache::Measure(const std::string& text, float pixelHeight) {
  const Entry* entry = Get(text, pixelHeight, engine::Color{});
  return entry ? SDL_FPoint{static_cast<float>(entry->width), static_cast<float>(entry->height)} : SDL_FPoint{0, 0};
}

void TextCache::Draw(const std::string& text, float pixelHeight, const engine::Color& color, SDL_FPoint topLeft) {
  const Entry* entry = Get(text, pixelHeight, color);
  if (!entry) return;
  const SDL_FRect target{topLeft.x, topLeft.y, static_cast<float>(entry->width), static_cast<float>(entry->height)};
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &target);
}

void TextCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastFrame > kForgetAfterFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
