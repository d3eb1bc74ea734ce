/*
 * Finds a font file and turns strings into textures kept by text, rounded height and packed
 * colour. Measure and Draw both go through Get, which stamps a kept entry with the current frame,
 * or renders the line, crops it to its ink and stores it. EndFrame advances the frame count those
 * stamps are compared with and sweeps out stale entries. Fonts are opened once per size and stay
 * open until the cache is destroyed.
 */
#include "app/window/text_cache.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace app {

namespace {

constexpr int kForgetAfterFrames = 120;
constexpr int kSweepEveryFrames = 30;
constexpr const char* kDebianDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Fontconfig answers with its nearest match, so the file may belong to another font when DejaVu
// Sans is not installed. The file name belongs to `match` and is copied into `found` before the
// pattern is destroyed.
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

// The smallest rectangle holding every pixel of `surface` (32-bit, with alpha) that is
// not fully clear; empty when none is.
SDL_Rect InkedPart(const SDL_Surface& surface) {
  const Uint32 alphaMask = surface.format->Amask;
  // The bounds start inside out, so the first inked pixel sets all four; `right` still at -1
  // afterwards means there was none.
  int left = surface.w, right = -1, top = surface.h, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alphaMask) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Red lies in the top byte and alpha in the lowest, the order in which Get unpacks them. Channels
// are clamped and rounded (0.5 becomes 128), so colours that differ by less than a step share one
// entry.
Uint32 PackColor(const engine::Color& c) {
  auto channel = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

}  // namespace

std::filesystem::path FindFontFile(const std::optional<std::filesystem::path>& preferred) {
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code ignored;
  if (preferred && std::filesystem::exists(*preferred, ignored)) return *preferred;
  const std::filesystem::path fromFontconfig = AskFontconfig();
  if (!fromFontconfig.empty() && std::filesystem::exists(fromFontconfig, ignored)) return fromFontconfig;
  if (std::filesystem::exists(kDebianDejaVu, ignored)) return kDebianDejaVu;
  return {};
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

// Destroying a renderer frees its textures too, so the cache must go before its renderer, and
// before SDL_ttf is shut down, as it closes fonts.
TextCache::~TextCache() {
  for (auto& [text, entries] : entries_) {
    for (const Entry& entry : entries) {
      if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
  }
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::FontFor(int pointSize) {
  auto it = fonts_.find(pointSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = hasFont() ? TTF_OpenFont(fontFile_.c_str(), pointSize) : nullptr;
  // A failed open is stored as null as well, so the file is not tried again for that size on each
  // request.
  fonts_[pointSize] = font;
  return font;
}

// The pointer leads into a vector that a later Get may grow, and EndFrame may erase from, so use
// it before calling either. Null means no font, an empty text or a failed rendering.
TextCache::Entry* TextCache::Get(const std::string& text, float pixelHeight, const engine::Color& color) {
  // The height is used as the point size: 17.6 becomes 18, 2 becomes 4 and 1000 becomes 400.
  const int size = std::clamp(static_cast<int>(std::lround(pixelHeight)), 4, 400);
  const Uint32 packed = PackColor(color);
  auto kept = entries_.find(text);
  if (kept != entries_.end()) {
    for (Entry& entry : kept->second) {
      if (entry.size != size || entry.color != packed) continue;
      entry.lastFrame = frame_;
      return &entry;
    }
  }
  TTF_Font* font = FontFor(size);
  if (!font || text.empty()) return nullptr;
  const SDL_Color sdlColor{static_cast<Uint8>(packed >> 24), static_cast<Uint8>(packed >> 16),
                           static_cast<Uint8>(packed >> 8), static_cast<Uint8>(packed)};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor);
  if (!surface) return nullptr;
  Entry entry{size, packed, nullptr, surface->w, surface->h, {}, frame_};
  // Blended text comes as 32-bit pixels with alpha; anything else is kept whole.
  entry.inked = surface->format->BytesPerPixel == 4 && surface->format->Amask != 0 && !SDL_MUSTLOCK(surface)
                    ? InkedPart(*surface)
                    : SDL_Rect{0, 0, surface->w, surface->h};
  if (entry.inked.w > 0) {
    // This surface borrows the pixels of `surface`, which must therefore live until the texture is
    // made. It keeps the full pitch to step over the cropped columns: ink at x 3, y 5 with a pitch
    // of 256 starts at byte 1292.
    SDL_Surface* inked = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) + entry.inked.y * surface->pitch + entry.inked.x * 4, entry.inked.w,
        entry.inked.h, 32, surface->pitch, surface->format->format);
    if (inked) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, inked);
      SDL_FreeSurface(inked);
    }
    if (!entry.texture) {
      SDL_FreeSurface(surface);
      return nullptr;
    }
    SDL_SetTextureAlphaMod(entry.texture, sdlColor.a);
  }
  SDL_FreeSurface(surface);
  // The text gets its key only once an entry is ready, so failed renderings leave no empty lists
  // behind.
  if (kept == entries_.end()) kept = entries_.try_emplace(text).first;
  return &kept->second.emplace_back(entry);
}

SDL_FPoint TextCache::Measure(const std::string& text, float pixelHeight) {
  // The size does not depend on the colour, so the default one serves; a line drawn in another
  // colour then holds two entries.
  const Entry* entry = Get(text, pixelHeight, engine::Color{});
  return entry ? SDL_FPoint{static_cast<float>(entry->width), static_cast<float>(entry->height)} : SDL_FPoint{0, 0};
}

void TextCache::Draw(const std::string& text, float pixelHeight, const engine::Color& color, SDL_FPoint topLeft) {
  const Entry* entry = Get(text, pixelHeight, color);
  if (!entry || !entry->texture) return;
  // Where the whole line's pixels would land, the renderer truncating its corner to a
  // whole pixel, and the inked part within them.
  const SDL_FRect target{static_cast<float>(static_cast<int>(topLeft.x) + entry->inked.x),
                         static_cast<float>(static_cast<int>(topLeft.y) + entry->inked.y),
                         static_cast<float>(entry->inked.w), static_cast<float>(entry->inked.h)};
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &target);
}

void TextCache::EndFrame() {
  ++frame_;
  // Looked over now and then, not every frame: a texture may outlive its last use by
  // up to kSweepEveryFrames more.
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    std::erase_if(it->second, [this](const Entry& entry) {
      // A text last used in frame 0 survives the sweep at frame 120, as 120 is not over the limit,
      // and goes at frame 150.
      if (frame_ - entry.lastFrame <= kForgetAfterFrames) return false;
      if (entry.texture) SDL_DestroyTexture(entry.texture);
      return true;
    });
    it = it->second.empty() ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace app
