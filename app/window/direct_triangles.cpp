#include "app/window/direct_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace app {

namespace {

// Corners beyond this many pixels from the origin go through SDL: the edge functions
// stay well inside 32 bits, as SDL computes them, and twice the area below 2^30.
constexpr float kFarthestCorner = 4096;

// A corner as SDL's software renderer holds it: truncated to whole pixels, in fixed
// point with one fraction bit (so pixel centres are odd).
struct Corner {
  int x = 0, y = 0;
};

Corner ToCorner(const SDL_Vertex& v) {
  return {static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2};
}

// AB x AC.
int Cross(const Corner& a, const Corner& b, int cx, int cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool IsTopLeft(const Corner& a, const Corner& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Exact floor division by one positive divisor (a side's steepness), through its
// reciprocal and put right, for negative numerators too.
class Divisor {
 public:
  explicit Divisor(std::int64_t divisor) : divisor_(divisor), inverse_(1.0 / static_cast<double>(divisor)) {}
  std::int64_t value() const { return divisor_; }
  std::int64_t Floor(std::int64_t n) const {
    // Within one of the floor for the magnitudes here (below 2^50); put right exactly.
    auto q = static_cast<std::int64_t>(static_cast<double>(n) * inverse_);  // towards zero
    while (q * divisor_ > n) --q;
    while ((q + 1) * divisor_ <= n) ++q;
    return q;
  }

 private:
  std::int64_t divisor_;
  double inverse_;
};

// One edge function, value + x * step >= 0 (its bias in the value), as the rows go
// down: the value's floor quotient by |step| steps with its remainder from row to
// row, so each row's bound on x comes without a division.
class Edge {
 public:
  Edge(std::int64_t value, std::int64_t step, std::int64_t stepDown) : step_(step), steepness_(std::abs(step)) {
    if (step == 0) {
      value_ = value;
      stepDown_ = stepDown;
      return;
    }
    const Divisor steepness(std::abs(step));
    quotient_ = steepness.Floor(value);
    remainder_ = value - quotient_ * steepness.value();
    stepQuotient_ = steepness.Floor(stepDown);
    stepRemainder_ = stepDown - stepQuotient_ * steepness.value();
  }

  // Narrows [from, to] to the x where this row meets the edge's side.
  void Narrow(std::int64_t& from, std::int64_t& to) const {
    if (step_ > 0) {
      from = std::max(from, -quotient_);  // ceil(-value / step)
    } else if (step_ < 0) {
      to = std::min(to, quotient_);
    } else if (value_ < 0) {
      to = from - 1;
    }
  }
  void NextRow() {
    if (step_ == 0) {
      value_ += stepDown_;
      return;
    }
    quotient_ += stepQuotient_;
    remainder_ += stepRemainder_;
    if (remainder_ >= steepness_) {
      remainder_ -= steepness_;
      ++quotient_;
    }
  }

 private:
  std::int64_t step_, steepness_;
  std::int64_t value_ = 0, stepDown_ = 0;  // a level edge's value
  std::int64_t quotient_ = 0, remainder_ = 0, stepQuotient_ = 0, stepRemainder_ = 0;
};

// A shaded triangle's colour channels, each floor((w0 * c0 + w1 * c1 + w2 * c2) / area)
// at a pixel of weights w. Inside the triangle the numerator n is a whole number from 0
// to 255 * area, and floor(n / area) is the whole part of (n + 1/2) / area, which lies at
// least 1 / (2 * area) from any whole number: a double's product with the reciprocal,
// off by far less for n below 2^50, gives it exactly. Along a row n grows by one step
// per pixel, so a row is a few multiplications per pixel, without a division or a
// branch, and the compiler takes several pixels at once.
class Shading {
 public:
  // `row`: the weights at the first row's pixel x = 0, which step by `stepX` to the
  // right and by `stepY` down.
  Shading(const SDL_Color (&c)[3], const std::int64_t (&row)[3], const std::int64_t (&stepX)[3],
          const std::int64_t (&stepY)[3], std::int64_t area)
      : inverse_(1.0 / static_cast<double>(area)) {
    Uint8 SDL_Color::*const parts[4] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};
    const auto numerator = [&](const std::int64_t(&w)[3], int i) {
      return static_cast<double>(w[0] * weight_[i][0] + w[1] * weight_[i][1] + w[2] * weight_[i][2]);
    };
    for (int i = 0; i < 4; ++i) {
      for (int k = 0; k < 3; ++k) weight_[i][k] = c[k].*parts[i];
      step_[i] = numerator(stepX, i);
      stepDown_[i] = numerator(stepY, i);
      row_[i] = numerator(row, i) + 0.5;
    }
  }

  // The channels' numerators plus one half at pixel `x` of this row: a span's start.
  // Whole numbers (and halves) below 2^50, they add up exactly in doubles.
  void Start(std::int64_t x, double (&start)[4]) const {
    for (int i = 0; i < 4; ++i) start[i] = row_[i] + static_cast<double>(x) * step_[i];
  }
  void NextRow() {
    for (int i = 0; i < 4; ++i) row_[i] += stepDown_[i];
  }
  // Channel `i` `x` pixels along from `start` (through int: a conversion to unsigned
  // costs the vector code several steps more).
  std::uint32_t At(int i, const double (&start)[4], int x) const {
    return static_cast<std::uint32_t>(static_cast<int>((start[i] + static_cast<double>(x) * step_[i]) * inverse_));
  }
  bool oneAlpha() const { return weight_[3][0] == weight_[3][1] && weight_[3][1] == weight_[3][2]; }
  Uint8 alpha() const { return static_cast<Uint8>(weight_[3][0]); }  // the first corner's

 private:
  double inverse_;
  std::int64_t weight_[4][3];
  double step_[4], stepDown_[4], row_[4];
};

// SDL reads two triangles in a row as an upright rectangle where they share two corners
// and each has a corner level with one of those and upright from the other, the
// positions compared as they are (not in whole pixels); a triangle with no two corners
// level or none upright is never half of one.
bool MayBeHalfARectangle(const SDL_Vertex* v) {
  const auto sameX = [&](int i, int j) { return v[i].position.x == v[j].position.x; };
  const auto sameY = [&](int i, int j) { return v[i].position.y == v[j].position.y; };
  return (sameX(0, 1) || sameX(1, 2) || sameX(0, 2)) && (sameY(0, 1) || sameY(1, 2) || sameY(0, 2));
}

// One colour laid over pixels as SDL lays a blended triangle of that colour: it fills
// the triangle into a scratch image of the colour and its alpha (ARGB8888 where the
// target has no alpha of its own), then blits that onto the target, where each byte
// becomes (s * a >> 8) + (d * (255 - a) >> 8), the alpha byte (or the spare byte of a
// target without alpha) with s = 255. A clear colour leaves the pixels, an opaque one
// puts its own.
class BlendedColor {
 public:
  BlendedColor(const SoftwareTarget& target, const SDL_Color& color) : alpha_(color.a) {
    const SDL_PixelFormat& format = *target.surface()->format;
    const int alphaShift = format.Amask ? format.Ashift : 24;
    source_ = static_cast<std::uint32_t>(color.r) << format.Rshift |
              static_cast<std::uint32_t>(color.g) << format.Gshift |
              static_cast<std::uint32_t>(color.b) << format.Bshift | static_cast<std::uint32_t>(color.a) << alphaShift;
    const std::uint32_t laid = (source_ & ~(0xFFu << alphaShift)) | 0xFFu << alphaShift;
    for (std::size_t i = 0; i < 16; ++i) {
      add_[i] = static_cast<std::uint16_t>((laid >> (8 * (i % 4)) & 0xFF) * alpha_ >> 8);
    }
  }

  void Span(std::uint32_t* pixel, int count) const {
    if (alpha_ == 0) return;
    if (alpha_ == 255) {
      std::fill_n(pixel, count, source_);
      return;
    }
    const auto keep = static_cast<std::uint16_t>(255 - alpha_);
    auto* bytes = reinterpret_cast<Uint8*>(pixel);
    const std::size_t total = static_cast<std::size_t>(count) * 4;
    std::size_t i = 0;
    for (; i + 16 <= total; i += 16) {
      // Through a local copy, which nothing else can alias, so the sixteen go as one.
      std::array<Uint8, 16> chunk;
      std::memcpy(chunk.data(), bytes + i, 16);
      for (std::size_t j = 0; j < 16; ++j) chunk[j] = static_cast<Uint8>(add_[j] + (chunk[j] * keep >> 8));
      std::memcpy(bytes + i, chunk.data(), 16);
    }
    for (; i < total; ++i) bytes[i] = static_cast<Uint8>(add_[i % 16] + (bytes[i] * keep >> 8));
  }

  // Whether SDL blends onto surfaces of `format` as Span does: its blitter is chosen by
  // the processor's features, so this is tried once per format on a small surface.
  static bool LikeSdl(Uint32 format);

 private:
  int alpha_;
  std::uint32_t source_ = 0;
  std::array<std::uint16_t, 16> add_{};
};

bool BlendedColor::LikeSdl(Uint32 format) {
  static std::map<Uint32, bool> known;
  if (const auto found = known.find(format); found != known.end()) return found->second;
  bool alike = false;
  constexpr int kSide = 16;
  SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
  SDL_Surface* byUs = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
  SDL_Renderer* renderer = bySdl ? SDL_CreateSoftwareRenderer(bySdl) : nullptr;
  SDL_Renderer* ours = byUs ? SDL_CreateSoftwareRenderer(byUs) : nullptr;
  if (renderer && ours && bySdl->pitch == kSide * 4 && byUs->pitch == kSide * 4) {
    auto* sdlPixels = static_cast<std::uint32_t*>(bySdl->pixels);
    auto* ourPixels = static_cast<std::uint32_t*>(byUs->pixels);
    for (std::uint32_t i = 0; i < kSide * kSide; ++i) sdlPixels[i] = ourPixels[i] = i * 0x9E3779B1u;
    const SoftwareTarget target(ours, byUs);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    alike = true;
    for (const SDL_Color color : {SDL_Color{200, 17, 90, 100}, SDL_Color{3, 250, 129, 201}, SDL_Color{77, 0, 255, 9}}) {
      const float far = 4 * kSide;
      const SDL_Vertex cover[3] = {{{-1, -1}, color, {0, 0}}, {{far, -1}, color, {0, 0}}, {{-1, far}, color, {0, 0}}};
      SDL_RenderGeometry(renderer, nullptr, cover, 3, nullptr, 0);
      SDL_RenderFlush(renderer);
      BlendedColor(target, color).Span(ourPixels, kSide * kSide);
    }
    alike = std::memcmp(sdlPixels, ourPixels, kSide * kSide * 4) == 0;
  }
  if (ours) SDL_DestroyRenderer(ours);
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(byUs);
  SDL_FreeSurface(bySdl);
  known[format] = alike;
  return alike;
}

// `count` pixels of a shaded triangle's row from `start`, laid over the pixels there
// as SDL lays a blended triangle (see BlendedColor) where every corner has one alpha.
void BlendShadeSpan(const SoftwareTarget& target, std::uint32_t* pixel, int count, const Shading& shading,
                    const double (&start)[4]) {
  const unsigned alpha = shading.alpha();
  if (alpha == 0) return;
  const SDL_PixelFormat& format = *target.surface()->format;
  const std::uint32_t rShift = format.Rshift, gShift = format.Gshift, bShift = format.Bshift;
  const std::uint32_t spare = 0xFFu << (format.Amask ? format.Ashift : 24);
  const unsigned keep = 255 - alpha;
  constexpr int kChunk = 64;
  std::array<std::uint32_t, kChunk> laid;
  for (int done = 0; done < count; done += kChunk) {
    const int n = std::min(kChunk, count - done);
    for (int x = 0; x < n; ++x) {
      laid[x] = shading.At(0, start, done + x) << rShift | shading.At(1, start, done + x) << gShift |
                shading.At(2, start, done + x) << bShift | spare;
    }
    if (alpha == 255) {
      std::copy_n(laid.data(), n, pixel + done);
      continue;
    }
    const auto* source = reinterpret_cast<const Uint8*>(laid.data());
    auto* bytes = reinterpret_cast<Uint8*>(pixel + done);
    for (int i = 0; i < n * 4; ++i) {
      bytes[i] = static_cast<Uint8>((source[i] * alpha >> 8) + (bytes[i] * keep >> 8));
    }
  }
}

// `count` pixels of a shaded triangle's row from `start`.
void ShadeSpan(const SoftwareTarget& target, std::uint32_t* pixel, int count, const Shading& shading,
               const double (&start)[4]) {
  const SDL_PixelFormat& format = *target.surface()->format;
  const std::uint32_t rShift = format.Rshift, gShift = format.Gshift, bShift = format.Bshift;
  if (shading.oneAlpha()) {
    // One alpha at every corner is that alpha everywhere: the weights sum to the area.
    const std::uint32_t alpha = target.Map(0, 0, 0, shading.alpha());
    for (int x = 0; x < count; ++x) {
      pixel[x] = shading.At(0, start, x) << rShift | shading.At(1, start, x) << gShift |
                 shading.At(2, start, x) << bShift | alpha;
    }
    return;
  }
  const std::uint32_t aShift = format.Ashift, aMask = format.Amask;
  for (int x = 0; x < count; ++x) {
    pixel[x] = shading.At(0, start, x) << rShift | shading.At(1, start, x) << gShift |
               shading.At(2, start, x) << bShift | (shading.At(3, start, x) << aShift & aMask);
  }
}

}  // namespace

void DirectTriangles::Fill(const SDL_Vertex* v, const SDL_Rect& bounds, bool blended) {
  SDL_Surface* const surface = target_.surface();
  const Corner d0 = ToCorner(v[0]), d1 = ToCorner(v[1]), d2 = ToCorner(v[2]);
  const int signedArea = Cross(d0, d1, d2.x, d2.y);
  if (signedArea == 0) return;

  // The bounding box in whole pixels, its far edges open, within the drawable area.
  const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect box{minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2};
  if (!SDL_IntersectRect(&box, &bounds, &box)) return;

  const bool clockwise = signedArea > 0;
  const std::int64_t area = std::abs(signedArea);
  const int sign = clockwise ? 1 : -1;
  // Each weight's step per pixel to the right and per row down, and its value at the
  // centre of the box's top-left pixel.
  const std::int64_t stepX[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2, sign * (d0.y - d1.y) * 2};
  const std::int64_t stepY[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2, sign * (d1.x - d0.x) * 2};
  const int px = box.x * 2 + 1, py = box.y * 2 + 1;
  const std::int64_t row[3] = {sign * static_cast<std::int64_t>(Cross(d1, d2, px, py)),
                               sign * static_cast<std::int64_t>(Cross(d2, d0, px, py)),
                               sign * static_cast<std::int64_t>(Cross(d0, d1, px, py))};
  const int bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1, IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                       IsTopLeft(d0, d1, clockwise) ? 0 : -1};
  Edge edges[3] = {{row[0] + bias[0], stepX[0], stepY[0]},
                   {row[1] + bias[1], stepX[1], stepY[1]},
                   {row[2] + bias[2], stepX[2], stepY[2]}};

  const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
  const bool uniform = SameColor(c[0], c[1]) && SameColor(c[1], c[2]);
  const std::uint32_t flat = target_.Map(c[0].r, c[0].g, c[0].b, c[0].a);
  std::optional<Shading> shading;
  if (!uniform) shading.emplace(c, row, stepX, stepY, area);
  std::optional<BlendedColor> blend;
  if (blended && uniform) blend.emplace(target_, c[0]);
  auto* line = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(box.y) * surface->pitch +
               static_cast<std::ptrdiff_t>(box.x) * 4;
  for (int y = 0; y < box.h; ++y, line += surface->pitch) {
    std::int64_t from = 0, to = box.w - 1;
    for (const Edge& edge : edges) edge.Narrow(from, to);
    if (from <= to) {
      auto* pixel = reinterpret_cast<std::uint32_t*>(line) + from;
      const auto count = static_cast<int>(to - from + 1);
      if (blend) {
        blend->Span(pixel, count);
      } else if (shading) {
        double start[4];
        shading->Start(from, start);
        if (blended) {
          BlendShadeSpan(target_, pixel, count, *shading, start);  // of one alpha
        } else {
          ShadeSpan(target_, pixel, count, *shading, start);
        }
      } else {
        std::fill_n(pixel, count, flat);
      }
    }
    for (Edge& edge : edges) edge.NextRow();
    if (shading) shading->NextRow();
  }
}

namespace {

bool SamePosition(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }

// How many triangles from the first on make one fan of one colour: each shares the
// first's first corner and begins its rim where the one before ended it.
std::size_t FanLength(std::span<const SDL_Vertex> triangles) {
  const SDL_Vertex* first = triangles.data();
  if (!(SameColor(first[0].color, first[1].color) && SameColor(first[1].color, first[2].color))) return 1;
  std::size_t count = 1;
  for (std::size_t t = 3; t + 3 <= triangles.size(); t += 3, ++count) {
    const SDL_Vertex* v = &triangles[t];
    if (!SamePosition(v[0].position, first[0].position) || !SamePosition(v[1].position, v[-1].position)) break;
    if (!SameColor(v[0].color, first[0].color) || !SameColor(v[1].color, first[0].color) ||
        !SameColor(v[2].color, first[0].color)) {
      break;
    }
  }
  return count;
}

}  // namespace

DirectTriangles::DirectTriangles(SDL_Renderer* renderer, SDL_Surface* target) : target_(renderer, target) {
  Retarget(target);
}

void DirectTriangles::Retarget(SDL_Surface* target) {
  target_.Retarget(target);
  blendsLikeSdl_ = target_.surface() && BlendedColor::LikeSdl(target_.surface()->format->format);
}

bool DirectTriangles::FillFan(std::span<const SDL_Vertex> fan, const SDL_Rect& bounds, bool blended) {
  // The fan's outline: its centre and rim in whole pixels, as each triangle's corners
  // are taken; the centre drops out where the rim closes.
  const std::size_t count = fan.size() / 3;
  const Corner centre = ToCorner(fan[0]);
  std::vector<Corner> outline;
  outline.reserve(count + 2);
  outline.push_back(ToCorner(fan[1]));
  int winding = 0;
  for (std::size_t t = 0; t < count; ++t) {
    const Corner rim = ToCorner(fan[t * 3 + 2]);
    const int area = Cross(centre, outline.back(), rim.x, rim.y);
    // Every slice must turn the same way: a flat or turned one is drawn on its own.
    if (area == 0 || (winding != 0 && (area > 0) != (winding > 0))) return false;
    winding = area > 0 ? 1 : -1;
    outline.push_back(rim);
  }
  if (outline.back().x == outline.front().x && outline.back().y == outline.front().y) {
    outline.pop_back();
  } else {
    outline.insert(outline.begin(), centre);
  }
  // The slices' pixels are the outline's where it is convex and goes round once: each
  // pixel of a shared side belongs to one slice alone, as it would to the outline.
  const std::size_t n = outline.size();
  double turning = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = outline[(i + n - 1) % n];
    const Corner& b = outline[i];
    const Corner& c = outline[(i + 1) % n];
    const std::int64_t cross =
        static_cast<std::int64_t>(b.x - a.x) * (c.y - b.y) - static_cast<std::int64_t>(b.y - a.y) * (c.x - b.x);
    const std::int64_t dot =
        static_cast<std::int64_t>(b.x - a.x) * (c.x - b.x) + static_cast<std::int64_t>(b.y - a.y) * (c.y - b.y);
    if (cross != 0 && (cross > 0) != (winding > 0)) return false;
    turning += std::atan2(static_cast<double>(cross), static_cast<double>(dot));
  }
  if (std::fabs(std::fabs(turning) - 2 * std::numbers::pi) > 0.01) return false;

  int minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (const Corner& c : outline) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  SDL_Rect box{minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2};
  if (!SDL_IntersectRect(&box, &bounds, &box)) return true;

  // A row meets the outline on two sides only, neither at a corner (rows pass through
  // pixel centres, corners lie between them): those two bound its span, each side
  // taken as the slice it belongs to takes it.
  const bool clockwise = winding > 0;
  struct Side {
    Corner from, to;
    int top, bottom;  // the rows of pixel centres between its ends, in half pixels
    int bias;
    std::optional<Edge> edge;  // from the first row it bounds
  };
  std::vector<Side> sides;
  sides.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = outline[i];
    const Corner& b = outline[(i + 1) % n];
    if (a.y == b.y) continue;  // level: every row between top and bottom lies inside it
    sides.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y), IsTopLeft(a, b, clockwise) ? 0 : -1, {}});
  }
  const int sign = clockwise ? 1 : -1;
  const std::uint32_t flat = target_.Map(fan[0].color.r, fan[0].color.g, fan[0].color.b, fan[0].color.a);
  std::optional<BlendedColor> blend;
  if (blended) blend.emplace(target_, fan[0].color);
  SDL_Surface* const surface = target_.surface();
  auto* line = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(box.y) * surface->pitch +
               static_cast<std::ptrdiff_t>(box.x) * 4;
  const int px = box.x * 2 + 1;
  for (int y = 0; y < box.h; ++y, line += surface->pitch) {
    const int py = (box.y + y) * 2 + 1;
    std::int64_t from = 0, to = box.w - 1;
    for (Side& side : sides) {
      if (py < side.top || py > side.bottom) continue;
      if (!side.edge) {
        const std::int64_t value = sign * static_cast<std::int64_t>(Cross(side.from, side.to, px, py)) + side.bias;
        side.edge.emplace(value, sign * (side.from.y - side.to.y) * 2, sign * (side.to.x - side.from.x) * 2);
      }
      side.edge->Narrow(from, to);
      side.edge->NextRow();
    }
    if (from > to) continue;
    auto* pixel = reinterpret_cast<std::uint32_t*>(line) + from;
    const auto span = static_cast<int>(to - from + 1);
    if (blend) {
      blend->Span(pixel, span);
    } else {
      std::fill_n(pixel, span, flat);
    }
  }
  return true;
}

bool DirectTriangles::Draw(std::span<const SDL_Vertex> triangles, bool blended) {
  if (triangles.size() % 3 != 0 || !target_.Drawable()) return false;
  // Where SDL blends otherwise, every blended triangle is left to it.
  if (blended && !blendsLikeSdl_) return false;
  for (const SDL_Vertex& v : triangles) {
    if (!(std::fabs(v.position.x) < kFarthestCorner && std::fabs(v.position.y) < kFarthestCorner)) return false;
  }
  SDL_Rect bounds{};
  if (!target_.DrawableArea(bounds)) return true;
  SDL_Renderer* const renderer = target_.renderer();
  SDL_Surface* const surface = target_.surface();
  // What the renderer has queued lands first.
  SDL_RenderFlush(renderer);
  // Blended triangles whose corners differ in alpha stay SDL's.
  const auto leftToSdl = [blended](const SDL_Vertex* v) {
    return MayBeHalfARectangle(v) || (blended && !(v[0].color.a == v[1].color.a && v[1].color.a == v[2].color.a));
  };
  for (std::size_t t = 0; t < triangles.size();) {
    // A run of possible rectangle halves goes to SDL whole, so that it pairs them as
    // it would in the whole list (a half never pairs with a triangle that is none).
    std::size_t end = t;
    while (end < triangles.size() && leftToSdl(&triangles[end])) end += 3;
    if (end > t) {
      SDL_RenderGeometry(renderer, nullptr, &triangles[t], static_cast<int>(end - t), nullptr, 0);
      SDL_RenderFlush(renderer);
      t = end;
      continue;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    while (t < triangles.size() && !leftToSdl(&triangles[t])) {
      // A fan of one colour (a disc, a dial) is filled as its outline: a row at a
      // time across all its slices at once.
      std::size_t fan = 1;
      const std::size_t most = FanLength(std::span<const SDL_Vertex>(triangles).subspan(t));
      while (fan < most && !leftToSdl(&triangles[t + fan * 3])) ++fan;
      if (fan < 3 || !FillFan(std::span<const SDL_Vertex>(triangles).subspan(t, fan * 3), bounds, blended)) {
        for (std::size_t k = 0; k < fan; ++k) Fill(&triangles[t + k * 3], bounds, blended);
      }
      t += fan * 3;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }
  return true;
}

}  // namespace app
