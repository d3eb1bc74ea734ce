/*
 * Draws the samples of a balance run into an offscreen image and saves it as a PNG.
 * WriteBalanceChart sets up SDL_ttf, a surface and a software renderer, lets Chart draw, then
 * reads the pixels back for the PNG writer. Chart draws two panels over a shared minute axis; in
 * both, the background and grid go down first, then the data lines, then the legend. Values pass
 * through a fraction from 0 to 1 before they become pixels, so each panel chooses its own scale.
 */
#include "app/balance/balance_chart.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "app/window/png_writer.h"
#include "app/window/text_cache.h"
#include "game/core/game_values.h"

namespace app {

namespace {

// The surface, the pixel buffer and the row length of the read-back are derived from these two
// sizes.
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
// The 110 pixels on the left hold the scale labels, which end 10 pixels before kLeft.
constexpr float kLeft = 110, kRight = 1170;
constexpr float kTitleSize = 26, kLabelSize = 18;
const engine::Color kInk{0.92f, 0.93f, 0.97f, 1};
const engine::Color kMuted{0.6f, 0.63f, 0.72f, 1};

struct Panel {
  float top, bottom;  // pixels from the top
};
// The 90 pixels between the panels hold the upper one's minute numbers and axis name (down to
// about 470) and the lower one's title (centred on 492).
constexpr Panel kGoldPanel{70, 430};
constexpr Panel kLevelPanel{520, 840};

// One line of a panel: value picks the number to plot out of a sample, so drawing and finding the
// highest value work alike for different fields.
struct Series {
  const char* name;
  engine::Color color;
  std::function<double(const BalanceSample&)> value;
};

// Keeps the renderer pointer and a reference to the record without owning them, so both must
// outlive the chart.
class Chart {
 public:
  Chart(SDL_Renderer* renderer, const std::filesystem::path& font, const BalanceRecord& record)
      : renderer_(renderer), texts_(renderer, font), record_(record) {
    // At least 1, because X divides by it: a record that is empty or holds only minute 0 would
    // otherwise divide by zero.
    lastMinute_ = record.samples.empty() ? 1 : std::max(1, record.samples.back().minute);
  }

  void Draw() {
    SetColor({0.1f, 0.11f, 0.17f, 1});
    SDL_RenderClear(renderer_);
    DrawGoldPanel();
    DrawLevelPanel();
  }

 private:
  // Minute 15 of 30 lands at 110 + 0.5 * 1060 = 640.
  float X(double minute) const { return kLeft + static_cast<float>(minute / lastMinute_) * (kRight - kLeft); }
  // Screen y grows downwards, so 0 is the panel's bottom and 1 its top: 0.5 in the gold panel
  // gives 430 - 0.5 * 360 = 250. Values outside the range are held at the edge.
  static float Y(const Panel& panel, double fraction) {
    return panel.bottom - static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * (panel.bottom - panel.top);
  }

  void SetColor(const engine::Color& c) {
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
  }

  // alignX says which part of the text sits at x: 0 its left edge, 0.5 its middle, 1 its right
  // edge. y is the vertical middle.
  void Text(const std::string& text, float size, const engine::Color& color, float x, float y, float alignX) {
    const SDL_FPoint extent = texts_.Measure(text, size);
    texts_.Draw(text, size, color, {x - extent.x * alignX, y - extent.y / 2});
  }

  // Must run before the panel's grid, lines and legend, since its filled background would cover
  // them.
  void Frame(const Panel& panel, const std::string& title) {
    Text(title, kTitleSize, kInk, kLeft, panel.top - 28, 0);
    SetColor({0.16f, 0.17f, 0.25f, 1});
    const SDL_FRect area{kLeft, panel.top, kRight - kLeft, panel.bottom - panel.top};
    SDL_RenderFillRectF(renderer_, &area);
    // Minute ticks every five minutes.
    for (int minute = 0; minute <= lastMinute_; minute += 5) {
      SetColor({0.24f, 0.25f, 0.34f, 1});
      SDL_RenderDrawLineF(renderer_, X(minute), panel.top, X(minute), panel.bottom);
      Text(std::to_string(minute), kLabelSize, kMuted, X(minute), panel.bottom + 16, 0.5f);
    }
    Text("game minutes", kLabelSize, kMuted, kRight, panel.bottom + 40, 1);
  }

  void Line(const Panel& panel, const Series& series, const std::function<double(double)>& fraction) {
    std::vector<SDL_FPoint> points;
    for (const BalanceSample& s : record_.samples) {
      points.push_back({X(s.minute), Y(panel, fraction(series.value(s)))});
    }
    SetColor(series.color);
    // Three pixels wide, so the lines read at a glance.
    for (float offset : {-1.0f, 0.0f, 1.0f}) {
      // A fresh copy for each pass, so the offsets do not add up.
      std::vector<SDL_FPoint> shifted = points;
      for (SDL_FPoint& p : shifted) p.y += offset;
      SDL_RenderDrawLinesF(renderer_, shifted.data(), static_cast<int>(shifted.size()));
    }
  }

  void Legend(const Panel& panel, const std::vector<Series>& series) {
    float x = kLeft + 14;
    for (const Series& s : series) {
      SetColor(s.color);
      const SDL_FRect swatch{x, panel.top + 12, 22, 12};
      SDL_RenderFillRectF(renderer_, &swatch);
      Text(s.name, kLabelSize, kInk, x + 30, panel.top + 18, 0);
      // Steps past the swatch and its gap (30), the measured name and 28 pixels of space, so names
      // of different length do not overlap.
      x += 30 + texts_.Measure(s.name, kLabelSize).x + 28;
    }
  }

  void DrawGoldPanel() {
    Frame(kGoldPanel, "Gold (log scale)");
    // Starting at 10 gives the scale at least one decade, even for a run without gold.
    double highest = 10;
    for (const BalanceSample& s : record_.samples) highest = std::max(highest, s.gold);
    // Rounded up to a whole power of ten: a peak of 45,000 has a logarithm of about 4.65, so the
    // scale has 5 decades and ends at 100,000.
    const int decades = std::max(1, static_cast<int>(std::ceil(std::log10(highest))));
    // Gold below 1 counts as 1, which puts it on the bottom line and keeps zero away from the
    // logarithm.
    auto fraction = [decades](double gold) { return std::log10(std::max(gold, 1.0)) / decades; };
    for (int d = 0; d <= decades; ++d) {
      const float y = Y(kGoldPanel, static_cast<double>(d) / decades);
      SetColor({0.24f, 0.25f, 0.34f, 1});
      SDL_RenderDrawLineF(renderer_, kLeft, y, kRight, y);
      Text(GameValues::FormatNumber(std::pow(10.0, d)), kLabelSize, kMuted, kLeft - 10, y, 1);
    }
    const Series gold{"gold", {1.0f, 0.84f, 0.3f, 1}, [](const BalanceSample& s) { return s.gold; }};
    Line(kGoldPanel, gold, fraction);
    Legend(kGoldPanel, {gold});
  }

  void DrawLevelPanel() {
    Frame(kLevelPanel, "Levels");
    const std::vector<Series> series{
        {"player level", {0.55f, 0.9f, 0.35f, 1}, [](const BalanceSample& s) { return s.level; }},
        {"highest monster", {0.95f, 0.45f, 0.45f, 1}, [](const BalanceSample& s) { return s.highestMonsterLevel; }},
        {"speed", {0.35f, 0.75f, 1.0f, 1}, [](const BalanceSample& s) { return s.speedLevel; }},
        {"spawn level", {0.75f, 0.5f, 1.0f, 1}, [](const BalanceSample& s) { return s.monsterLevel; }},
        {"income", {1.0f, 0.65f, 0.2f, 1}, [](const BalanceSample& s) { return s.incomeLevel; }},
    };
    // The floor of 5 keeps top above zero, which the divisions below rely on.
    double highest = 5;
    for (const BalanceSample& s : record_.samples) {
      for (const Series& one : series) highest = std::max(highest, one.value(s));
    }
    // Rounds up to a multiple of 5 so the top grid line is the panel's edge: a highest value of 12
    // gives 15, and 12 is then drawn at 0.8 of the height.
    const int top = static_cast<int>(std::ceil(highest / 5) * 5);
    for (int level = 0; level <= top; level += 5) {
      const float y = Y(kLevelPanel, static_cast<double>(level) / top);
      SetColor({0.24f, 0.25f, 0.34f, 1});
      SDL_RenderDrawLineF(renderer_, kLeft, y, kRight, y);
      Text(std::to_string(level), kLabelSize, kMuted, kLeft - 10, y, 1);
    }
    // Where series have equal values, the later one in the list covers the earlier.
    for (const Series& one : series) {
      Line(kLevelPanel, one, [top](double v) { return v / top; });
    }
    Legend(kLevelPanel, series);
  }

  SDL_Renderer* renderer_;
  TextCache texts_;
  const BalanceRecord& record_;
  int lastMinute_ = 1;
};

}  // namespace

bool WriteBalanceChart(const std::filesystem::path& file, const BalanceRecord& record,
                       const std::filesystem::path& fontFile, std::string* error) {
  // SDL_ttf reports through SDL's error text as well, so SDL_GetError fits the font failure too.
  // error may be null.
  auto fail = [error](const std::string& why) {
    if (error) *error = why + ": " + SDL_GetError();
    return false;
  };
  if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
  // A scope guard: the pointer is a dummy that is not dereferenced, but it must not be null,
  // because unique_ptr skips its deleter for null. Declared first, it is destroyed last, so
  // TTF_Quit runs after the renderer and surface are gone.
  std::unique_ptr<void, void (*)(void*)> ttf(reinterpret_cast<void*>(1), [](void*) { TTF_Quit(); });
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return fail("cannot make an image");
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  SDL_DestroyRenderer);
  if (!renderer) return fail("cannot draw offscreen");
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  {
    // The inner block ends the chart, and with it its text cache, while the renderer and SDL_ttf
    // are still alive.
    Chart chart(renderer.get(), fontFile, record);
    chart.Draw();
  }
  SDL_RenderPresent(renderer.get());
  RgbaImage image{kWidth, kHeight, {}};
  // Four bytes per pixel, 1200 * 900 * 4 = 4,320,000 in total, with rows of kWidth * 4 bytes and
  // no padding.
  image.pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), kWidth * 4) != 0) {
    return fail("cannot read the chart");
  }
  return WritePng(file, image, error);
}

}  // namespace app
